/*
 * Registers the component and its three tunable values by name; a value that nobody sets keeps the
 * default given in the class.
 */
#include "game/monsters/BloodEffectSettings.h"

#include "engine/core/ComponentRegistry.h"

void BloodEffectSettings::Register(engine::ComponentRegistry& registry) {
  registry.Register<BloodEffectSettings>("BloodEffectSettings")
      .Field("AnimationSpeed", &BloodEffectSettings::AnimationSpeed)
      .Field("DecalLifeTimeSeconds", &BloodEffectSettings::DecalLifeTimeSeconds)
      .Field("LightIntensityMultiplier", &BloodEffectSettings::LightIntensityMultiplier);
}
