#pragma once
// The input of the current frame, for game code. Reads the installed InputSystem; without one
// nothing is pressed, the mouse is at (0, 0) and there are no touches.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Input {
 public:
  // Held; gone down this frame; come up this frame.
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // Pixels from the bottom-left corner of the window.
  static Vector2 MousePosition();
  // "Horizontal", "Vertical" (smoothed keys or the on-screen joystick, -1 to 1), "Mouse X",
  // "Mouse Y" (this frame's mouse movement) and virtual axes set by a script.
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);
  static int TouchCount();
  static Touch GetTouch(int index);
  // The files dropped on the window this frame.
  static const std::vector<std::string>& DroppedFiles();
  // Text typed this frame (UTF-8).
  static const std::string& TypedText();
  // Wheel notches this frame; y positive when rolled away from the player.
  static Vector2 MouseScrollDelta();
  static bool AnyKey();
  static bool AnyKeyDown();

 private:
  static const InputState& State();
};

// The window's size in pixels; 1920 x 1080 until a source reports one.
class Screen {
 public:
  static int Width();
  static int Height();
  static Vector2 Size();
};

}  // namespace engine
