/*
 * Links a slider, a number and the player's look to one stored sensitivity.
 */
#include "game/frontend/OptionsSensitivity.h"

#include <fmt/format.h>

#include "engine/core/Find.h"
#include "engine/player/FirstPersonInput.h"
#include "game/frontend/GameOptions.h"

void OptionsSensitivity::Awake() {
  const float v = GameOptions::Sensitivity();
  // Written before the slider check, so a label without a slider still shows its number; 3.14
  // appears as 3.1.
  ShowValue(v);
  engine::Slider* s = slider.Get();
  if (!s) return;
  s->SetValueWithoutNotify(v);
  s->onValueChanged.AddListener(engine::Delegate<void(float)>::Bind<&OptionsSensitivity::SetSensitivity>(this));
}

void OptionsSensitivity::SetSensitivity(float v) {
  GameOptions::SetSensitivity(v);
  // The menu has no player; the pause menu's slider turns the look of the one in the level.
  if (auto* input = engine::FindObjectOfType<engine::FirstPersonInput>()) {
    // The player gets the value as GameOptions returns it after the store, not the raw slider
    // value.
    input->lookSensitivityX = GameOptions::Sensitivity();
    input->lookSensitivityY = GameOptions::Sensitivity();
    // Comes after both axes are set, so the refresh sees the new pair.
    input->Refresh();
  }
  ShowValue(v);
}

void OptionsSensitivity::ShowValue(float v) {
  if (engine::Text* label = sensitivityLabel.Get()) label->SetText(fmt::format("{:.1f}", v));
}
