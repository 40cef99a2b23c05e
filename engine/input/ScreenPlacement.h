#pragma once
// A component that puts its object at a point of the screen (an interface element's rectangle
// does). Input-side components such as the joystick place themselves through it when their
// object has one, and through the transform's x and y otherwise.
#include "engine/core/Math.h"

namespace engine {

class ScreenPlacement {
 public:
  // Pixels from the bottom-left corner of the screen.
  virtual Vector2 ScreenPosition() const = 0;
  virtual void SetScreenPosition(Vector2 position) = 0;

 protected:
  ~ScreenPlacement() = default;
};

}  // namespace engine
