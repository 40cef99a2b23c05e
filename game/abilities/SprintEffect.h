#pragma once
// The sprint potion: a 30 s sprint that runs out by itself, whatever the countdown shows.
#include "game/abilities/PotionEffect.h"

class SprintEffect : public PotionEffect {
 public:
  engine::Routine StartEffect() override;
};
