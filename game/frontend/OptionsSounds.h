#pragma once
// The effects volume slider: every sound but the music, under its own key.
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"

class OptionsSounds : public engine::Component {
 public:
  engine::Ref<engine::Slider> slider;

  void Awake() override;
  void OnValueChanged(float v);
};
