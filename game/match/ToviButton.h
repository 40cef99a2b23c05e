#pragma once
// The HUD's monster-view button. During the tutorial it stays hidden until the first tovi is
// found; it asks when it starts, after the tutorial manager has decided while the level was
// created, so the first Mansion match shows it as every later one does.
#include "game/common/Subscriptions.h"
#include "game/match/HideWhenGamePaused.h"

class ToviButton : public HideWhenGamePaused {
 public:
  void Awake() override {}
  void Start() override;

 private:
  void ShowWithFirstTovi();

  Subscriptions tutorial_;
};
