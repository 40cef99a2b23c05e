/*
 * Sets the slider to the stored volume before listening, then passes each change to GameOptions.
 */
#include "game/frontend/OptionsMusic.h"

#include "game/frontend/GameOptions.h"

void OptionsMusic::Awake() {
  engine::Slider* s = slider.Get();
  if (!s) return;
  s->SetValueWithoutNotify(GameOptions::MusicVolume());
  s->onValueChanged.AddListener(engine::Delegate<void(float)>::Bind<&OptionsMusic::OnValueChanged>(this));
}

void OptionsMusic::OnValueChanged(float v) { GameOptions::SetMusicVolume(v); }
