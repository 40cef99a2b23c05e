/*
 * Queues input calls as events and replays them into the input state when their frame comes. The
 * public calls only append to one pending list, through Add; nothing reaches the state until Pump
 * takes out the due events and Apply turns each into the matching state call. Taps and clicks are
 * built from the same calls, with the second half scheduled a frame after the first.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/InputState.h"

namespace engine {

// The reference points into the pending vector, so it must be filled in before the next Add, which
// may move the storage.
ScriptedInput::Event& ScriptedInput::Add(AtFrame at, Kind kind) {
  Event& event = pending_.emplace_back();
  event.frame = at.frame;
  event.kind = kind;
  return event;
}

void ScriptedInput::PressKey(KeyCode key, AtFrame at) { Add(at, Kind::KeyDown).key = key; }
void ScriptedInput::ReleaseKey(KeyCode key, AtFrame at) { Add(at, Kind::KeyUp).key = key; }
void ScriptedInput::PressMouseButton(int button, AtFrame at) { Add(at, Kind::MouseDown).index = button; }
void ScriptedInput::ReleaseMouseButton(int button, AtFrame at) { Add(at, Kind::MouseUp).index = button; }
void ScriptedInput::MoveMouse(Vector2 position, AtFrame at) { Add(at, Kind::MouseMove).position = position; }
void ScriptedInput::EndTouch(int fingerId, AtFrame at) { Add(at, Kind::TouchEnd).index = fingerId; }
void ScriptedInput::CancelTouch(int fingerId, AtFrame at) { Add(at, Kind::TouchCancel).index = fingerId; }
void ScriptedInput::ClearAxis(std::string_view name, AtFrame at) { Add(at, Kind::AxisClear).axis = name; }
void ScriptedInput::SetScreenSize(Vector2 size, AtFrame at) { Add(at, Kind::ScreenSize).position = size; }

// The path travels in the event's `axis` string, as typed text does below; Apply reads it back
// according to the kind.
void ScriptedInput::DropFile(std::string path, AtFrame at) { Add(at, Kind::FileDrop).axis = std::move(path); }
void ScriptedInput::TypeText(std::string utf8, AtFrame at) { Add(at, Kind::Text).axis = std::move(utf8); }
void ScriptedInput::ScrollWheel(Vector2 notches, AtFrame at) { Add(at, Kind::Wheel).position = notches; }

void ScriptedInput::BeginTouch(int fingerId, Vector2 position, AtFrame at) {
  Event& event = Add(at, Kind::TouchBegin);
  event.index = fingerId;
  event.position = position;
}

void ScriptedInput::MoveTouch(int fingerId, Vector2 position, AtFrame at) {
  Event& event = Add(at, Kind::TouchMove);
  event.index = fingerId;
  event.position = position;
}

void ScriptedInput::SetAxis(std::string_view name, float value, AtFrame at) {
  Event& event = Add(at, Kind::AxisSet);
  event.axis = name;
  event.value = value;
}

// Called after the pump of frame 10, this gives 12: the press, which has no frame, applies in 11
// and the release in 12. With + 1 both would land in the same frame.
AtFrame ScriptedInput::FrameAfterNext() { return AtFrame{Time::FrameCount() + 2}; }

void ScriptedInput::TapKey(KeyCode key) {
  PressKey(key);
  ReleaseKey(key, FrameAfterNext());
}

void ScriptedInput::Click(Vector2 position) {
  // Queued ahead of the press, so the button goes down with the mouse already at the point.
  MoveMouse(position);
  PressMouseButton(0);
  ReleaseMouseButton(0, FrameAfterNext());
}

void ScriptedInput::Tap(Vector2 position) {
  // A new finger for each tap keeps taps that overlap in time apart.
  const int finger = nextTapFinger_++;
  BeginTouch(finger, position);
  EndTouch(finger, FrameAfterNext());
}

// An event is due when its frame is reached or already past, which is why frame 0 means the next
// pump. With events for frames 0, 30 and 5 queued, the pump of frame 5 applies the first and third
// and keeps the one for 30.
void ScriptedInput::Pump(InputState& state, int frame) {
  // The due events leave the queue first, still in the order they were written.
  auto notDue =
      std::stable_partition(pending_.begin(), pending_.end(), [frame](const Event& e) { return e.frame <= frame; });
  std::vector<Event> due(std::make_move_iterator(pending_.begin()), std::make_move_iterator(notDue));
  // What is erased are the moved-from shells; the events themselves now live in `due`.
  pending_.erase(pending_.begin(), notDue);
  for (const Event& event : due) Apply(state, event);
}

// The kind decides which fields of the event carry meaning. There is no default case, so a new
// Kind without a case here would do nothing.
void ScriptedInput::Apply(InputState& state, const Event& event) {
  switch (event.kind) {
    case Kind::KeyDown:
      state.PressKey(event.key);
      break;
    case Kind::KeyUp:
      state.ReleaseKey(event.key);
      break;
    case Kind::MouseDown:
      state.PressMouseButton(event.index);
      break;
    case Kind::MouseUp:
      state.ReleaseMouseButton(event.index);
      break;
    case Kind::MouseMove:
      state.MoveMouse(event.position);
      break;
    case Kind::TouchBegin:
      state.BeginTouch(event.index, event.position);
      break;
    case Kind::TouchMove:
      state.MoveTouch(event.index, event.position);
      break;
    case Kind::TouchEnd:
      state.EndTouch(event.index);
      break;
    case Kind::TouchCancel:
      state.CancelTouch(event.index);
      break;
    case Kind::AxisSet:
      state.SetAxis(event.axis, event.value);
      break;
    case Kind::AxisClear:
      state.ClearAxis(event.axis);
      break;
    case Kind::ScreenSize:
      state.SetScreenSize(event.position);
      break;
    case Kind::FileDrop:
      state.DropFile(event.axis);
      break;
    case Kind::Text:
      state.TypeText(event.axis);
      break;
    case Kind::Wheel:
      state.ScrollWheel(event.position);
      break;
  }
}

}  // namespace engine
