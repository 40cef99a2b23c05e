#pragma once
// A button that asks for a rewarded video with its reward code: it chooses the code on the
// dispatcher, then asks for the video (the revive offer's "watch" button, the coins window's).
// With `interstitial` the code goes to an interstitial instead, paid when it closes (the
// sprint offer's button).
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class RewardedVideoButton : public engine::Component {
 public:
  engine::Ref<engine::Button> button;  // its own button when unset
  int rewardCode = 0;
  bool interstitial = false;

  void Awake() override;
  void OnDestroy() override;
  void Clicked();
};
