#pragma once
// Base of the potion effects. The manager runs StartEffect when a bottle starts the effect and
// EndEffect when its time is up or another bottle replaces it; each runs to its end before the
// next step. The base steps wait one frame and change nothing.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class PotionEffect : public engine::Component {
 public:
  int duration = 0;  // seconds; 0: only another bottle ends it

  virtual engine::Routine StartEffect();
  virtual engine::Routine EndEffect();
  virtual int GetDuration() const { return duration; }
};
