#pragma once
// The music volume slider: shows the volume in force and applies and stores each change.
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"

class OptionsMusic : public engine::Component {
 public:
  engine::Ref<engine::Slider> slider;

  void Awake() override;
  void OnValueChanged(float v);
};
