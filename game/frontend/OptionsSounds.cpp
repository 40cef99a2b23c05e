/*
 * Puts the stored effects volume on the slider before listening, and hands later changes straight
 * to GameOptions.
 */
#include "game/frontend/OptionsSounds.h"

#include "game/frontend/GameOptions.h"

void OptionsSounds::Awake() {
  engine::Slider* s = slider.Get();
  if (!s) return;
  s->SetValueWithoutNotify(GameOptions::EffectsVolume());
  s->onValueChanged.AddListener(engine::Delegate<void(float)>::Bind<&OptionsSounds::OnValueChanged>(this));
}

void OptionsSounds::OnValueChanged(float v) { GameOptions::SetEffectsVolume(v); }
