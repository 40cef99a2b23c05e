#pragma once
// The cloak: the world turns blue and the monster cannot see the player (CLOAK_EFFECT).
#include "game/abilities/PotionEffect.h"
#include "game/abilities/WorldTint.h"

class CloakEffect : public PotionEffect {
 public:
  static constexpr engine::Color kBlue{28.f / 255.f, 52.f / 255.f, 96.f / 255.f, 1.f};
  static constexpr float kFogDensity = 0.23f;

  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::Camera> cam2;
  float Numper = 0.08f;  // the fog density when nothing was saved to go back to

  engine::Routine StartEffect() override;
  engine::Routine EndEffect() override;
  void OnDestroy() override;

 private:
  WorldTint tint_;
};
