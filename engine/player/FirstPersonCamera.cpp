/*
 * Turns pitch and walking into the camera's local pose, with bob and sway as sine waves whose
 * phases advance on each Apply; Awake has to record the rest position first.
 */
#include "engine/player/FirstPersonCamera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"

namespace engine {

FirstPersonCamera::FirstPersonCamera() {
  presets.Define("Run", {.speed = 1.6f});
  presets.Define("Drunk", {.speed = 0.8f, .sway = 6.f});
}

void FirstPersonCamera::Awake() { restPosition_ = GetTransform().LocalPosition(); }

float FirstPersonCamera::ClampPitch(float pitch) const {
  // std::clamp needs its bounds in order, and the default pitch pair is 90, -90.
  return std::clamp(pitch, std::min(pitchLimits.x, pitchLimits.y), std::max(pitchLimits.x, pitchLimits.y));
}

float FirstPersonCamera::ClampYaw(float yaw) const {
  return std::clamp(yaw, std::min(yawLimits.x, yawLimits.y), std::max(yawLimits.x, yawLimits.y));
}

void FirstPersonCamera::Apply(float pitch, float walkAmount, float deltaTime) {
  // At full walk with Run on: 1.8 * 1.6 = 2.88 bobs a second.
  bobPhase_ += walkAmount * bobRate * presets.Speed() * deltaTime * 2.f * std::numbers::pi_v<float>;
  swayPhase_ += deltaTime;
  const float roll = presets.Sway() * std::sin(swayPhase_ * 1.3f);
  // Pitch up is positive to the player; a positive X turn looks down.
  GetTransform().SetLocalRotation(Quaternion::Euler(-pitch, 0.f, roll));
  // Offset from the rest position, so the bob never accumulates.
  GetTransform().SetLocalPosition(restPosition_ + Vector3{0.f, bobAmount * walkAmount * std::sin(bobPhase_), 0.f});
}

}  // namespace engine
