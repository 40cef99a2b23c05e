#pragma once
// The HUD's meat button of the dog mode: throws a piece (MeatManager::LeaveMeat). It hides
// with the rest of the HUD while paused or in the monster view, and is gone in other modes.
#include "game/match/HideWhenGamePaused.h"

class MeatButton : public HideWhenGamePaused {
 public:
  void Awake() override;

 private:
  void Throw();
};
