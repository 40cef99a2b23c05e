#pragma once
// The window's input source: the window hands it what the keyboard, mouse and touch screen did,
// and it writes that into the input state at the start of the next frame, so game code reads
// a desktop exactly as it reads a phone.
//
// The left button is a tap (a touch of its own finger) at the pointer, so tapping props and
// pressing buttons go the touch route; the other buttons stay buttons. While the pointer is
// captured (mouse look) it stays at the middle of the screen and movement only turns.
// Points are pixels from the bottom left, y up.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputSource.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"

namespace engine {

class WindowInput final : public InputSource {
 public:
  // The finger id of the left button's taps; clear of touch screens' and scripts' fingers.
  static constexpr int kPointerFinger = 50;

  void Key(KeyCode key, bool down);
  // `position` is where an uncaptured pointer is; `delta` how far it moved.
  void MouseMoved(Vector2 position, Vector2 delta);
  void MouseButton(int button, bool down, Vector2 position);
  // `device` and `finger` identify a touch as the screen does.
  void Finger(int64_t device, int64_t finger, TouchPhase phase, Vector2 position);
  void ScreenResized(Vector2 size);
  // A file dropped on the window.
  void FileDropped(std::string path);
  void TextTyped(std::string utf8);
  // Notches of the wheel, y away from the player positive.
  void WheelScrolled(Vector2 notches);
  void SetPointerCaptured(bool captured);
  bool PointerCaptured() const { return captured_; }
  // Lets go of every key, button and touch (the window lost focus, so their ends never come).
  void ReleaseAll();

  void Pump(InputState& state, int frame) override;

 private:
  enum class Kind { KeyDown, KeyUp, Move, ButtonDown, ButtonUp, TouchBegin, TouchMove, TouchEnd, Resize };
  struct Event {
    Kind kind = Kind::KeyDown;
    KeyCode key = KeyCode::None;
    int index = 0;  // button or finger
    Vector2 position;
  };

  int FingerId(int64_t device, int64_t finger);
  Vector2 TapPoint(Vector2 position) const;

  std::vector<Event> pending_;
  std::vector<std::string> dropped_;
  std::string typed_;
  Vector2 wheel_;
  bool captured_ = false;
  Vector2 screen_ = kDefaultScreenSize;
  Vector2 pointer_;  // where the mouse reads as being; runs free while captured
  std::set<KeyCode> keysDown_;
  std::set<int> buttonsDown_;
  std::map<std::pair<int64_t, int64_t>, int> fingers_;
};

}  // namespace engine
