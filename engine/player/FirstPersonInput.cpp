#include "engine/player/FirstPersonInput.h"

#include "engine/input/Input.h"

namespace engine {

namespace {
// Degrees of turn per unit of mouse axis at sensitivity 1.
constexpr float kLookScale = 0.2f;
}  // namespace

void FirstPersonInput::Refresh() {
  defaultX_ = lookSensitivityX;
  defaultY_ = lookSensitivityY;
}

Vector2 FirstPersonInput::MoveAxes() const {
  Vector2 axes{Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")};
  return axes.Magnitude() > 1.f ? axes.Normalized() : axes;
}

Vector2 FirstPersonInput::LookDegrees() const {
  return {Input::GetAxis("Mouse X") * lookSensitivityX * kLookScale,
          Input::GetAxis("Mouse Y") * lookSensitivityY * kLookScale};
}

}  // namespace engine
