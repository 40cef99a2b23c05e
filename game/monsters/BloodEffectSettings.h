#pragma once
// The timing of one blood effect, read by each of its decals.
#include "engine/core/Component.h"

namespace engine {
class ComponentRegistry;
}

class BloodEffectSettings : public engine::Component {
 public:
  float AnimationSpeed = 1.f;            // time multiplier
  float DecalLifeTimeSeconds = 20.f;     // seconds until the decal has faded
  float LightIntensityMultiplier = 1.f;  // clamped to 0.01..1 when applied

  static void Register(engine::ComponentRegistry& registry);
};
