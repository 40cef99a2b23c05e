#pragma once
// The floor flicker of the top storey: the lights flicker only while the monster shares the
// player's floor and that floor is the highest one (2).
#include "game/world/BlackoutIfSameFloor.h"

class Lamp : public BlackoutIfSameFloor {
 public:
  static constexpr int kFlickerFloor = 2;

 protected:
  bool Flickers(bool isOnTheSameFloor) const override;
};
