#pragma once
// Pause buttons that hold the controller still without pausing the game: no messages, no
// change to the sound.
#include "game/common/CustomSingleton.h"

class PlayerStateManager : public CustomSingleton<PlayerStateManager> {
 public:
  void PauseStart() { SetControllerPaused(true); }
  void PauseStop() { SetControllerPaused(false); }

 private:
  static void SetControllerPaused(bool paused);
};
