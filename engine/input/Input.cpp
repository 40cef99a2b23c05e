/*
 * Answers game code from the state of the current input system, looked up on each call. Input and
 * Screen hold no input of their own, so a value changes only when that state does. Outside a
 * running engine they fall back to an idle state and a default size, which lets game code call
 * them without checking first.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace engine {

const InputState& Input::State() {
  // Static because State() returns a reference, which has to outlive the call.
  static const InputState idle;  // outside a running engine
  return Runtime::HasCurrent() ? InputSystem::Current().State() : idle;
}

bool Input::GetKey(KeyCode key) { return State().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }
bool Input::GetMouseButton(int button) { return State().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }
Vector2 Input::MousePosition() { return State().MousePosition(); }
float Input::GetAxis(std::string_view name) { return State().GetAxis(name); }
float Input::GetAxisRaw(std::string_view name) { return State().GetAxisRaw(name); }
int Input::TouchCount() { return State().TouchCount(); }
Touch Input::GetTouch(int index) { return State().GetTouch(index); }
bool Input::AnyKey() { return State().AnyKey(); }
bool Input::AnyKeyDown() { return State().AnyKeyDown(); }
const std::vector<std::string>& Input::DroppedFiles() { return State().DroppedFiles(); }
const std::string& Input::TypedText() { return State().TypedText(); }
Vector2 Input::MouseScrollDelta() { return State().MouseScrollDelta(); }

// The cast drops a fraction: 1279.5 reads as 1279.
int Screen::Width() { return static_cast<int>(Size().x); }
int Screen::Height() { return static_cast<int>(Size().y); }

Vector2 Screen::Size() {
  // Checked separately from State(), so the default size applies without a runtime.
  return Runtime::HasCurrent() ? InputSystem::Current().State().ScreenSize() : kDefaultScreenSize;
}

}  // namespace engine
