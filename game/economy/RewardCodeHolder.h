#pragma once
// Holds the reward code that a button chose for the next rewarded video, beside the
// dispatcher that pays it (AdsInitializer). It shows no advertisement itself.
#include "engine/core/Routine.h"
#include "game/common/CustomSingleton.h"

class RewardCodeHolder : public CustomSingleton<RewardCodeHolder> {
 public:
  int tim1 = 0;  // reward code of the next rewarded video; 0 after it is paid
  int tim2 = 0;  // interstitial code (3 sprint, 8 one spin); also 7 for three spins on close
  bool can = true;
  bool can2 = true;
  int two1 = 2;

  void chose(int code) { tim2 = code; }
  // Blocks a second interstitial for 2 s.
  void TWOADVERTISEintertisial();

 private:
  engine::Routine ReleaseAfter();
};
