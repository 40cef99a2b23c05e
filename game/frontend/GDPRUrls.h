#pragma once
// The privacy window's switch that keeps personal data out of advertising; the answer takes
// effect when advertising next starts.
#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"

class GDPRUrls : public engine::Component {
 public:
  engine::Ref<engine::Toggle> limitAdTracking;

  void Awake() override;
  void LimitDataTracking(bool limited);
};
