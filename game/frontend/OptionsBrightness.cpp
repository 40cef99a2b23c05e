/*
 * Stores brightness through GameOptions and copies the stored value to the lamp every frame, so
 * SetBrightness need not touch the lamp itself.
 */
#include "game/frontend/OptionsBrightness.h"

#include "engine/core/GameObject.h"
#include "engine/render/Shader.h"
#include "game/frontend/GameOptions.h"

void OptionsBrightness::Awake() {
  if (!pointlight)
    if (engine::GameObject* lamp = engine::GameObject::Find("BrightnessLight###")) pointlight = lamp->GetComponent<engine::Light>();
  const float v = GameOptions::Brightness();
  // Done before the slider check, so the shader gets the stored brightness even where there is no
  // slider.
  engine::Shader::SetGlobalFloat(GameOptions::kShaderBrightness, v);
  engine::Slider* s = slider.Get();
  if (!s) return;
  s->SetValueWithoutNotify(v);
  s->onValueChanged.AddListener(engine::Delegate<void(float)>::Bind<&OptionsBrightness::SetBrightness>(this));
}

void OptionsBrightness::Update() {
  if (engine::Light* lamp = pointlight.Get()) lamp->intensity = GameOptions::Brightness();
}

void OptionsBrightness::SetBrightness(float v) { GameOptions::SetBrightness(v); }
