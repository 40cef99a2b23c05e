#pragma once
// The player's body in first person: walks with the character controller from the input's
// axes (or a scripted direction), turns with the look deltas, falls under gravity, and does
// nothing while paused; with its input disabled it only falls. Needs a CharacterController on
// its object; the camera is the child with a FirstPersonCamera.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/player/StatePresets.h"

namespace engine {

class CharacterController;
class ComponentRegistry;
class FirstPersonCamera;
class FirstPersonInput;
class FootstepHandler;

class FirstPersonController final : public Component {
 public:
  float walkSpeed = 2.5f;  // metres a second
  StatePresets presets;

  FirstPersonController();
  void Awake() override;
  void Update() override;

  bool Paused() const { return paused_; }
  void SetPaused(bool paused) { paused_ = paused; }

  float Yaw() const { return yaw_; }
  float Pitch() const { return pitch_; }
  // Turns the body and the camera to a world yaw and a pitch (up positive), within the limits.
  void Look(float yaw, float pitch);

  FirstPersonCamera* Camera() const { return camera_.Get(); }

 private:
  Ref<CharacterController> body_;
  Ref<FirstPersonInput> input_;
  Ref<FirstPersonCamera> camera_;
  Ref<FootstepHandler> footsteps_;
  bool paused_ = false;
  float yaw_ = 0.f;
  float pitch_ = 0.f;
  float fallSpeed_ = 0.f;
  float swayTime_ = 0.f;
};

void RegisterPlayerComponents(ComponentRegistry& registry);

}  // namespace engine
