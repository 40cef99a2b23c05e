/*
 * Passes a cell's selection on to the ChooseLevelManager singleton, picking the setter by the
 * cell's list; without a manager the selection is dropped.
 */
#include "game/frontend/ChooseLevelToggle.h"

#include "engine/core/GameObject.h"
#include "game/frontend/ChooseLevelManager.h"

void ChooseLevelToggle::Awake() {
  // A toggle assigned beforehand wins over the one on this object.
  if (!toggle) toggle = GetGameObject().GetComponent<engine::Toggle>();
  if (engine::Toggle* t = toggle.Get())
    t->onValueChanged.AddListener(engine::Delegate<void(bool)>::Bind<&ChooseLevelToggle::Changed>(this));
}

void ChooseLevelToggle::Changed(bool on) {
  if (!on) return;  // the group switching the last choice off
  ChooseLevelManager* manager = ChooseLevelManager::Instance();
  if (!manager) return;
  switch (list) {
    case ChoiceListKind::Mode:
      return manager->SetMode(index);
    case ChoiceListKind::Level:
      return manager->SetLevel(index);
    case ChoiceListKind::Enemy:
      // A key takes precedence, so `index` is ignored for such a cell.
      return key.empty() ? manager->SetEnemy(index) : manager->ChooseEnemy(key);
    case ChoiceListKind::Difficulty:
      return manager->SetDifficulty(index);
  }
}
