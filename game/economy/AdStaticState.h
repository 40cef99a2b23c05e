#pragma once
// Whether advertisements are shown at all: true at the start of a run, false once No Ads is
// owned. Whoever can see the store's flags refreshes it; everything else only reads it.
#include "game/common/GameState.h"

class AdStaticState {
 public:
  AdStaticState() = delete;

  static inline bool adsEnabled = true;

  // adsEnabled follows the store's No Ads flags.
  static void Refresh();

 private:
  static void ResetState();
  static inline const bool stateResetRegistered_ = RegisterGameStateReset(&ResetState);
};
