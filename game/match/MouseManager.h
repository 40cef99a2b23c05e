#pragma once
// The pointer hooks of pause and resume. On touch screens there is no pointer to hold, so they
// only keep the state for the window layer, which captures the mouse while it is locked.
#include "game/common/CustomSingleton.h"

class MouseManager : public CustomSingleton<MouseManager> {
 public:
  void lockMouse() { mouseLocked_ = true; }
  void unlockMouse() { mouseLocked_ = false; }
  bool IsMouseLocked() const { return mouseLocked_; }

 private:
  bool mouseLocked_ = false;
};
