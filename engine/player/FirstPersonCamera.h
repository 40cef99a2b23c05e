#pragma once
// The first-person camera: pitch within its limits, head bob while walking, sway from presets.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/player/StatePresets.h"

namespace engine {

class FirstPersonCamera final : public Component {
 public:
  // Pairs of degrees, in either order: seats narrow them, standing up restores these.
  Vector2 pitchLimits{90.f, -90.f};
  Vector2 yawLimits{-360.f, 360.f};
  float bobAmount = 0.03f;  // metres
  float bobRate = 1.8f;     // bobs a second at walking speed
  StatePresets presets;

  FirstPersonCamera();
  void Awake() override;

  float ClampPitch(float pitch) const;
  float ClampYaw(float yaw) const;
  // Places the camera for this frame: its pitch, and how far the body walked (0..1 of full speed).
  void Apply(float pitch, float walkAmount, float deltaTime);

 private:
  Vector3 restPosition_;
  float bobPhase_ = 0.f;
  float swayPhase_ = 0.f;
};

}  // namespace engine
