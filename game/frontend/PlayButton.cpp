/*
 * Opens and closes the level panel from two buttons, either of which may be absent.
 */
#include "game/frontend/PlayButton.h"

#include "game/economy/StoreManager.h"

void PlayButton::Awake() {
  if (!button) button = GetGameObject().GetComponent<engine::Button>();
  if (engine::Button* b = button.Get())
    b->onClick.AddListener(engine::Delegate<void()>::Bind<&PlayButton::ChooseLevel>(this));
  if (engine::Button* b = cancelButton.Get())
    b->onClick.AddListener(engine::Delegate<void()>::Bind<&PlayButton::Cancel>(this));
}

void PlayButton::ChooseLevel() {
  // Purchases are updated before the panel is activated, so whatever reads them as it opens finds
  // them current. With no store the panel still opens.
  if (StoreManager* store = StoreManager::Instance()) store->UpdatePurchases();
  if (engine::GameObject* panel = chooseLevelPanel.Get()) panel->SetActive(true);
}

void PlayButton::Cancel() {
  if (engine::GameObject* panel = chooseLevelPanel.Get()) panel->SetActive(false);
}
