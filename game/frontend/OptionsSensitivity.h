#pragma once
// The look sensitivity slider and its number; in a level it turns the player's look at once.
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class OptionsSensitivity : public engine::Component {
 public:
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> sensitivityLabel;

  void Awake() override;
  void SetSensitivity(float v);

 private:
  void ShowValue(float v);
};
