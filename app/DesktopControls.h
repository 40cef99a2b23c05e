#pragma once
// The desktop's own rules over the game (a window's keys, or a headless play script's): Escape
// pauses and resumes a level through its pause manager, and the pointer is captured for mouse
// look while the level's mouse lock says so (in scenes without one, while a first-person player
// takes input and Escape has not freed it).
#include "engine/core/Runtime.h"

class DesktopControls final : public engine::Subsystem {
 public:
  void PreUpdate() override;

  bool WantsPointerCaptured() const { return captured_; }

 private:
  bool released_ = false;  // Escape freed the pointer in a scene with no pause manager
  bool captured_ = false;
};
