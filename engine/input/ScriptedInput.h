#pragma once
// A source that plays input written by code: tests, play scripts and headless runs.
//
//   auto& script = InstallInput(runtime).AddSource<ScriptedInput>();
//   script.PressKey(KeyCode::W);                 // down in the next frame
//   script.ReleaseKey(KeyCode::W, AtFrame{30});  // up in frame 30
//   script.Tap({400.f, 300.f});                  // a touch that begins next frame and ends the one after
//
// Events apply in the order written; one due in a frame already past applies in the next frame.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"

namespace engine {

// The frame an event applies in (Time::FrameCount() of that frame). The default, 0, is the
// next frame.
struct AtFrame {
  constexpr explicit AtFrame(int f = 0) : frame(f) {}
  int frame = 0;
};

class ScriptedInput final : public InputSource {
 public:
  void PressKey(KeyCode key, AtFrame at = AtFrame{});
  void ReleaseKey(KeyCode key, AtFrame at = AtFrame{});
  void PressMouseButton(int button, AtFrame at = AtFrame{});
  void ReleaseMouseButton(int button, AtFrame at = AtFrame{});
  void MoveMouse(Vector2 position, AtFrame at = AtFrame{});
  void BeginTouch(int fingerId, Vector2 position, AtFrame at = AtFrame{});
  void MoveTouch(int fingerId, Vector2 position, AtFrame at = AtFrame{});
  void EndTouch(int fingerId, AtFrame at = AtFrame{});
  void CancelTouch(int fingerId, AtFrame at = AtFrame{});
  void SetAxis(std::string_view name, float value, AtFrame at = AtFrame{});
  void ClearAxis(std::string_view name, AtFrame at = AtFrame{});
  void SetScreenSize(Vector2 size, AtFrame at = AtFrame{});
  // A file dropped on the window.
  void DropFile(std::string path, AtFrame at = AtFrame{});
  void TypeText(std::string utf8, AtFrame at = AtFrame{});
  void ScrollWheel(Vector2 notches, AtFrame at = AtFrame{});

  // Down in the next frame, up in the one after.
  void TapKey(KeyCode key);
  // The left button, at a point: pressed in the next frame, released in the one after.
  void Click(Vector2 position);
  // A touch with a finger of its own: begins in the next frame, ends in the one after.
  void Tap(Vector2 position);

  void Pump(InputState& state, int frame) override;

 private:
  enum class Kind {
    KeyDown,
    KeyUp,
    MouseDown,
    MouseUp,
    MouseMove,
    TouchBegin,
    TouchMove,
    TouchEnd,
    TouchCancel,
    AxisSet,
    AxisClear,
    ScreenSize,
    FileDrop,
    Text,
    Wheel
  };
  struct Event {
    int frame = 0;
    Kind kind = Kind::KeyDown;
    KeyCode key = KeyCode::None;
    int index = 0;  // mouse button or finger
    Vector2 position;  // or the wheel's notches
    std::string axis;  // or the dropped file, or the typed text
    float value = 0.f;
  };
  Event& Add(AtFrame at, Kind kind);
  static void Apply(InputState& state, const Event& event);
  // The frame after the next one, for the second half of a tap.
  static AtFrame FrameAfterNext();

  std::vector<Event> pending_;
  int nextTapFinger_ = 100;  // clear of the fingers a test names itself
};

}  // namespace engine
