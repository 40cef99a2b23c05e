#pragma once
// Limited vision: a thick dark red fog, and the lights reach less far ("_FalloffFactor").
#include "game/abilities/PotionEffect.h"
#include "game/abilities/WorldTint.h"

class LimitedVisionEffect : public PotionEffect {
 public:
  static constexpr engine::Color kRed{70.f / 255.f, 23.f / 255.f, 23.f / 255.f, 1.f};
  static constexpr float kFogDensity = 0.3f;
  static constexpr float kTweenSeconds = 0.3f;

  float currentFallOffValue = 1.f;  // the lights' falloff when the effect object started
  float limitedFallOffValue = 0.3f;
  float Numper = 0.08f;  // the fog density when nothing was saved to go back to
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::Camera> cam2;

  void Start() override;
  void OnDestroy() override;
  engine::Routine StartEffect() override;
  engine::Routine EndEffect() override;

 private:
  void TweenFalloff(float from, float to);

  WorldTint tint_;
  bool narrowed_ = false;
};
