/*
 * Counts walking time and, at each full interval, sounds the enabled FootstepEffects it finds on
 * any object.
 */
#include "engine/player/FootstepHandler.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioGroupManager.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"

namespace engine {

void FootstepEffects::Step() {
  ++steps;
  Audio::Groups().PlayAt(soundGroup, GetTransform(), volume, variation);
}

FootstepHandler::FootstepHandler() { presets.Define("Drunk", {.speed = 1.35f}); }

void FootstepHandler::Walked(float walkAmount, bool grounded, float deltaTime) {
  if (!grounded || walkAmount < 0.1f) {
    // Stopping or leaving the ground drops the partial interval, so the next step comes a full
    // interval after walking resumes.
    sinceStep_ = 0.f;
    return;
  }
  sinceStep_ += deltaTime;
  // Here the preset stretches time: Drunk gives 0.5 * 1.35 = 0.675 s between steps.
  if (sinceStep_ < stepInterval * presets.Speed()) return;
  sinceStep_ = 0.f;
  for (FootstepEffects* effects : FindObjectsOfType<FootstepEffects>())
    if (effects->IsActiveAndEnabled()) effects->Step();
}

void FootstepHandler::SetFootstepEffectsEnabled(GameObject& target, bool enabled) {
  FootstepEffects* effects = target.GetComponent<FootstepEffects>();
  // The component is added even when enabled is false.
  if (!effects) effects = &target.AddComponent<FootstepEffects>();
  effects->SetEnabled(enabled);
}

}  // namespace engine
