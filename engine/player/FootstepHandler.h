#pragma once
// Steps while the player walks on the ground, one every `stepInterval` seconds, and hands each
// step to the enabled footstep effects (the sounds).
#include <string>

#include "engine/core/Component.h"
#include "engine/player/StatePresets.h"

namespace engine {

class GameObject;

class FootstepEffects final : public Component {
 public:
  std::string soundGroup = "fx";
  std::string variation = "footstep";
  float volume = 1.f;
  int steps = 0;  // steps this object has sounded
  void Step();
};

class FootstepHandler final : public Component {
 public:
  float stepInterval = 0.5f;  // seconds
  StatePresets presets;

  FootstepHandler();
  // Called by the controller each frame with how far it walked, 0..1 of full speed.
  void Walked(float walkAmount, bool grounded, float deltaTime);
  void SetFootstepEffectsEnabled(GameObject& target, bool enabled);

 private:
  float sinceStep_ = 0.f;
};

}  // namespace engine
