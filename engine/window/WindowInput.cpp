/*
 * Collects input as it arrives and replays it into an InputState when Pump is called. Keys,
 * buttons, touches, moves and resizes share one queue, which keeps their order, while files, typed
 * text and the wheel are gathered separately and follow it. The sets of held keys and buttons
 * filter out repeated presses and unmatched releases. The left mouse button is passed on as a
 * touch, so clicks and taps take the same path.
 */
#include "engine/window/WindowInput.h"

namespace engine {

void WindowInput::Key(KeyCode key, bool down) {
  if (key == KeyCode::None) return;
  if (down && !keysDown_.insert(key).second) return;  // the system's key repeat
  // A release without a recorded press is dropped, such as one that arrives after ReleaseAll has
  // already let the key go.
  if (!down && keysDown_.erase(key) == 0) return;
  pending_.push_back({down ? Kind::KeyDown : Kind::KeyUp, key, 0, {}});
}

void WindowInput::MouseMoved(Vector2 position, Vector2 delta) {
  // While captured, the pointer is moved by the deltas and the reported position is ignored.
  pointer_ = captured_ ? pointer_ + delta : position;
  pending_.push_back({Kind::Move, KeyCode::None, 0, pointer_});
  // A held left button is a finger on the glass: it drags with the pointer.
  if (buttonsDown_.contains(0))
    pending_.push_back({Kind::TouchMove, KeyCode::None, kPointerFinger, TapPoint(pointer_)});
}

void WindowInput::MouseButton(int button, bool down, Vector2 position) {
  if (button < 0 || button >= kMouseButtonCount) return;
  // Changes the set and tests it at once: a press of a held button or a release of a free one ends
  // here.
  if (down ? !buttonsDown_.insert(button).second : buttonsDown_.erase(button) == 0) return;
  if (button == 0) {
    pending_.push_back({down ? Kind::TouchBegin : Kind::TouchEnd, KeyCode::None, kPointerFinger, TapPoint(position)});
  } else {
    pending_.push_back({down ? Kind::ButtonDown : Kind::ButtonUp, KeyCode::None, button, position});
  }
}

void WindowInput::Finger(int64_t device, int64_t finger, TouchPhase phase, Vector2 position) {
  const auto key = std::make_pair(device, finger);
  if (phase == TouchPhase::Began) {
    // FingerId also records the finger, which is how its later moves and its end are found.
    pending_.push_back({Kind::TouchBegin, KeyCode::None, FingerId(device, finger), position});
    return;
  }
  auto it = fingers_.find(key);
  if (it == fingers_.end()) return;  // it began before we looked
  if (phase == TouchPhase::Moved) {
    pending_.push_back({Kind::TouchMove, KeyCode::None, it->second, position});
    return;
  }
  pending_.push_back({Kind::TouchEnd, KeyCode::None, it->second, position});
  // Frees the id for the next finger.
  fingers_.erase(it);
}

void WindowInput::FileDropped(std::string path) { dropped_.push_back(std::move(path)); }
void WindowInput::TextTyped(std::string utf8) { typed_ += utf8; }
void WindowInput::WheelScrolled(Vector2 notches) { wheel_ = wheel_ + notches; }

void WindowInput::ScreenResized(Vector2 size) {
  screen_ = size;
  pending_.push_back({Kind::Resize, KeyCode::None, 0, size});
}

void WindowInput::SetPointerCaptured(bool captured) {
  if (captured == captured_) return;
  captured_ = captured;
  // A captured pointer starts from the middle of the screen, the same point that TapPoint reports.
  if (captured) pointer_ = screen_ * 0.5f;
}

void WindowInput::ReleaseAll() {
  // Loops over copies, because Key and MouseButton erase from the sets being walked.
  for (KeyCode key : std::set<KeyCode>(keysDown_)) Key(key, false);
  for (int button : std::set<int>(buttonsDown_)) MouseButton(button, false, pointer_);
  // The position can stay empty, since Pump passes only the id when a touch ends.
  for (const auto& [key, id] : fingers_) pending_.push_back({Kind::TouchEnd, KeyCode::None, id, {}});
  // Later moves or ends of these fingers find no entry and are ignored.
  fingers_.clear();
}

// Gives the lowest id not in use: with 0 and 2 taken, the new finger gets 1.
int WindowInput::FingerId(int64_t device, int64_t finger) {
  int id = 0;
  auto taken = [&](int candidate) {
    for (const auto& [key, used] : fingers_)
      if (used == candidate) return true;
    return false;
  };
  while (taken(id)) ++id;
  fingers_[{device, finger}] = id;
  return id;
}

// While captured, a left press or drag counts at the middle of the screen, 640, 360 on 1280 by
// 720, wherever the deltas have taken the pointer.
Vector2 WindowInput::TapPoint(Vector2 position) const { return captured_ ? screen_ * 0.5f : position; }

void WindowInput::Pump(InputState& state, int /*frame*/) {
  // A key pressed and released between two pumps still produces both calls, in that order.
  for (const Event& e : pending_) {
    switch (e.kind) {
      case Kind::KeyDown: state.PressKey(e.key); break;
      case Kind::KeyUp: state.ReleaseKey(e.key); break;
      case Kind::Move: state.MoveMouse(e.position); break;
      case Kind::ButtonDown: state.PressMouseButton(e.index); break;
      case Kind::ButtonUp: state.ReleaseMouseButton(e.index); break;
      case Kind::TouchBegin: state.BeginTouch(e.index, e.position); break;
      case Kind::TouchMove: state.MoveTouch(e.index, e.position); break;
      case Kind::TouchEnd: state.EndTouch(e.index); break;
      case Kind::Resize: state.SetScreenSize(e.position); break;
    }
  }
  for (std::string& path : dropped_) state.DropFile(std::move(path));
  dropped_.clear();
  if (!typed_.empty()) state.TypeText(typed_);
  typed_.clear();
  // Scrolling is summed between pumps, so one notch up and one down cancel out and nothing is
  // sent.
  if (wheel_ != Vector2{}) state.ScrollWheel(wheel_);
  wheel_ = {};
  // Emptied like the other stores, so the next Pump does not deliver the same input again.
  pending_.clear();
}

}  // namespace engine
