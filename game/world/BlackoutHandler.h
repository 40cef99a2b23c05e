#pragma once
// Anything that changes with a map's lights: the blackout manager switches every one at once.
#include "engine/core/Component.h"

class BlackoutHandler : public engine::Component {
 public:
  virtual void On() = 0;
  virtual void Off() = 0;
};
