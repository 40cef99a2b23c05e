#pragma once
// The money bags seen through the walls: an extra camera that draws only them.
#include "engine/core/GameObject.h"
#include "game/abilities/PotionEffect.h"

class MoneyBagsVisionEffect : public PotionEffect {
 public:
  engine::Ref<engine::GameObject> moneyBagsCamera;

  engine::Routine StartEffect() override;
  engine::Routine EndEffect() override;

 private:
  engine::Routine Show(bool shown);
};
