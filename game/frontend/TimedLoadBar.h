#pragma once
// A bar that fills on its own in about six seconds, after a second's pause, with its
// percentage beside it: for a screen that waits on nothing it could measure.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class TimedLoadBar : public engine::Component {
 public:
  float progressSpeed = 0.17f;  // of the bar per second
  engine::Ref<engine::Text> label;
  engine::Ref<engine::Image> image;

  void Start() override;

 private:
  engine::Routine Fill();
};
