#pragma once
// The potion of five tovis.
#include "game/abilities/PotionEffect.h"

class ExtraTovisEffect : public PotionEffect {
 public:
  engine::Routine StartEffect() override;
};
