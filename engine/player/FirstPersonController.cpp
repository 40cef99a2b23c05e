/*
 * Turns input into motion once a frame. Update adds the look deltas to the stored yaw and pitch
 * through Look, builds a walking direction, scales it by the presets, adds the fall and moves the
 * character controller; the footsteps and the camera then get the same walk amount. Awake has to
 * run first, since it finds the components all of this goes through. Registration of the player
 * components with their fields is here too.
 */
#include "engine/player/FirstPersonController.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/player/ControllerEventHandler.h"
#include "engine/player/FirstPersonCamera.h"
#include "engine/player/FirstPersonInput.h"
#include "engine/player/FootstepHandler.h"

namespace engine {

namespace {
constexpr float kGroundStick = 2.f;  // m/s downward while grounded, so steps down keep contact
}

FirstPersonController::FirstPersonController() {
  presets.Define("Run", {.speed = 1.8f});
  presets.Define("Drunk", {.speed = 0.7f, .sway = 4.f});
}

void FirstPersonController::Awake() {
  GameObject& go = GetGameObject();
  body_ = go.GetComponent<CharacterController>();
  input_ = go.GetComponent<FirstPersonInput>();
  footsteps_ = go.GetComponent<FootstepHandler>();
  camera_ = go.GetComponentInChildren<FirstPersonCamera>(true);
  if (!body_) Report(*this).Error("has a first-person controller but no character controller");
  // Starts from the heading the object was placed with, so the first look does not snap it round.
  yaw_ = GetTransform().EulerAngles().y;
}

void FirstPersonController::Look(float yaw, float pitch) {
  // Without a camera there are no limits and the angles are taken as given.
  if (FirstPersonCamera* camera = camera_.Get()) {
    yaw = camera->ClampYaw(yaw);
    pitch = camera->ClampPitch(pitch);
  }
  yaw_ = yaw;
  pitch_ = pitch;
  // Only yaw turns the body; the pitch waits in pitch_ until the camera's Apply.
  GetTransform().SetRotation(Quaternion::Euler(0.f, yaw_, 0.f));
}

void FirstPersonController::Update() {
  if (paused_) return;
  const float dt = Time::DeltaTime();
  FirstPersonInput* input = input_.Get();
  // A switched-off input means no intentions; the body still falls and the camera settles.
  if (input && !input->Enabled()) input = nullptr;
  if (input) {
    Vector2 look = input->LookDegrees();
    if (look.x != 0.f || look.y != 0.f) Look(yaw_ + look.x, pitch_ + look.y);
  }

  Vector3 walk;
  if (input && input->ScriptedMove()) {
    walk = Vector3::ProjectOnPlane(*input->ScriptedMove(), Vector3::Up());
    // Only long directions are cut: (3, 0, 4) becomes (0.6, 0, 0.8), while a length of 0.3 stays a
    // slow walk.
    if (walk.Magnitude() > 1.f) walk = walk.Normalized();
  } else if (input) {
    Vector2 axes = input->MoveAxes();
    walk = GetTransform().Right() * axes.x + GetTransform().Forward() * axes.y;
  }
  const float walkAmount = std::min(walk.Magnitude(), 1.f);
  if (presets.Sway() > 0.f) {
    // A reeling walk: the heading drifts from side to side.
    swayTime_ += dt;
    walk = Quaternion::Euler(0.f, presets.Sway() * std::sin(swayTime_ * 1.7f), 0.f) * walk;
  }
  // With Run on: 2.5 * 1.8 = 4.5 m/s.
  Vector3 motion = walk * (walkSpeed * presets.Speed());

  CharacterController* body = body_.Get();
  // With the body switched off, the fall speed is held and no steps are counted.
  if (body && body->IsActiveAndEnabled()) {
    // Positive is downward. In the air, gravity of -10 over 0.1 s takes 2 to 3 m/s; landing sets
    // it back to 2.
    fallSpeed_ = body->IsGrounded() ? kGroundStick : fallSpeed_ - Physics::Gravity().y * dt;
    motion.y -= fallSpeed_;
    body->Move(motion * dt);
    if (FootstepHandler* steps = footsteps_.Get()) steps->Walked(walkAmount, body->IsGrounded(), dt);
  }
  // A camera switched off belongs to someone else for now (a catch turns it to the monster).
  if (FirstPersonCamera* camera = camera_.Get(); camera && camera->Enabled()) camera->Apply(pitch_, walkAmount, dt);
}

// Members not listed, such as bobRate and the presets, get no field in the registry.
void RegisterPlayerComponents(ComponentRegistry& registry) {
  registry.Register<FirstPersonController>("FirstPersonController").Field("walkSpeed", &FirstPersonController::walkSpeed);
  registry.Register<FirstPersonInput>("FirstPersonInput")
      .Field("lookSensitivityX", &FirstPersonInput::lookSensitivityX)
      .Field("lookSensitivityY", &FirstPersonInput::lookSensitivityY);
  registry.Register<FirstPersonCamera>("FirstPersonCamera")
      .Field("pitchLimits", &FirstPersonCamera::pitchLimits)
      .Field("yawLimits", &FirstPersonCamera::yawLimits)
      .Field("bobAmount", &FirstPersonCamera::bobAmount);
  registry.Register<FootstepHandler>("FootstepHandler").Field("stepInterval", &FootstepHandler::stepInterval);
  registry.Register<FootstepEffects>("FootstepEffects")
      .Field("soundGroup", &FootstepEffects::soundGroup)
      .Field("variation", &FootstepEffects::variation)
      .Field("volume", &FootstepEffects::volume);
  registry.Register<ControllerEventHandler>("ControllerEventHandler");
}

}  // namespace engine
