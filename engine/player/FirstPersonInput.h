#pragma once
// Where the controller's intentions come from: movement axes and look deltas from the input
// service, or a scripted walk (play scripts move the player through the same controller).
// Disabled, it gives the controller none of them.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class FirstPersonInput final : public Component {
 public:
  float lookSensitivityX = 5.f;
  float lookSensitivityY = 5.f;

  // Takes the current sensitivities as the controller's default state.
  void Refresh();
  float DefaultSensitivityX() const { return defaultX_; }
  float DefaultSensitivityY() const { return defaultY_; }

  // -1..1 on each axis: x strafes right, y walks forward.
  Vector2 MoveAxes() const;
  // Degrees of yaw (x) and pitch (y, up positive) for this frame.
  Vector2 LookDegrees() const;

  // A world direction to walk in instead of the axes; nothing gives the axes back.
  void SetScriptedMove(std::optional<Vector3> worldDirection) { scriptedMove_ = worldDirection; }
  const std::optional<Vector3>& ScriptedMove() const { return scriptedMove_; }

 private:
  float defaultX_ = 5.f;
  float defaultY_ = 5.f;
  std::optional<Vector3> scriptedMove_;
};

}  // namespace engine
