#pragma once
// The brightness slider: the light that reaches the eye in every scene, and the intensity of
// the scene's own brightness lamp ("BrightnessLight###") where a scene has one.
#include "engine/core/Object.h"
#include "engine/render/Light.h"
#include "engine/ui/Slider.h"

class OptionsBrightness : public engine::Component {
 public:
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Light> pointlight;

  void Awake() override;
  void Update() override;
  void SetBrightness(float v);
};
