#pragma once
// What the input devices did, as of the current frame. Sources write into it once a frame,
// before any Update; game code reads it through the Input facade.
//
// Screen points are in pixels from the bottom-left corner of the window, y up.
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = -1;
  Vector2 position;
  Vector2 deltaPosition;  // pixels moved since the last frame
  TouchPhase phase = TouchPhase::Canceled;
};

inline constexpr int kMouseButtonCount = 3;  // 0 left, 1 right, 2 middle
// Pixels of mouse movement to one unit of "Mouse X" and "Mouse Y".
inline constexpr float kMouseAxisPerPixel = 0.1f;
// Units a second at which a key-driven axis moves towards its keys and falls back to 0.
inline constexpr float kAxisSensitivity = 3.f;
inline constexpr Vector2 kDefaultScreenSize{1920.f, 1080.f};

class InputState {
 public:
  // --- Written by sources -------------------------------------------------------------------
  // Starts a frame: clears this frame's edges, retires ended touches, and turns pending ends
  // into Ended.
  void BeginFrame();
  void PressKey(KeyCode key);
  void ReleaseKey(KeyCode key);
  void PressMouseButton(int button);
  void ReleaseMouseButton(int button);
  // The first position a source reports is where the mouse is, not a movement.
  void MoveMouse(Vector2 position);
  void BeginTouch(int fingerId, Vector2 position);
  void MoveTouch(int fingerId, Vector2 position);
  void EndTouch(int fingerId);
  void CancelTouch(int fingerId);
  // Holds an axis at a value, ahead of its keys, until cleared; a new name makes a virtual axis.
  void SetAxis(std::string_view name, float value);
  void ClearAxis(std::string_view name);
  // An on-screen control's value for this frame only; the larger magnitude of it and the
  // axis's keys wins.
  void FeedAxis(std::string_view name, float value);
  void SetScreenSize(Vector2 size);
  // A file the player dropped on the window, readable for this frame.
  void DropFile(std::string path);
  // Text the keyboard typed this frame (UTF-8), for a focused text field.
  void TypeText(std::string_view utf8);
  // Wheel notches this frame: y up (away from the player) positive, x right positive.
  void ScrollWheel(Vector2 notches);
  // Moves the smoothed axes after every source has written the frame.
  void UpdateAxes(float unscaledDeltaTime);

  // --- Read by game code --------------------------------------------------------------------
  bool GetKey(KeyCode key) const { return keys_[Index(key)].held; }
  bool GetKeyDown(KeyCode key) const { return keys_[Index(key)].down; }
  bool GetKeyUp(KeyCode key) const { return keys_[Index(key)].up; }
  // Out-of-range buttons are logged and read as released.
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vector2 MousePosition() const { return mouse_; }
  Vector2 MouseDelta() const { return mouse_ - frameStartMouse_; }
  // "Horizontal" and "Vertical" (A/D, S/W and the arrows, smoothed), "Mouse X" and "Mouse Y"
  // (this frame's movement), and any axis set or fed. An unknown name is logged once and reads 0.
  float GetAxis(std::string_view name) const;
  // The same without smoothing: keys give -1, 0 or 1.
  float GetAxisRaw(std::string_view name) const;
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  // An index out of range is logged and gives a touch with fingerId -1.
  Touch GetTouch(int index) const;
  const Touch* FindTouch(int fingerId) const;
  // Any key or mouse button held / gone down this frame.
  bool AnyKey() const;
  bool AnyKeyDown() const;
  Vector2 ScreenSize() const { return screenSize_; }
  // The files dropped on the window this frame, in order.
  const std::vector<std::string>& DroppedFiles() const { return dropped_; }
  const std::string& TypedText() const { return typed_; }
  Vector2 MouseScrollDelta() const { return wheel_; }

 private:
  struct Edge {
    bool held = false;
    bool down = false;
    bool up = false;
  };
  struct TouchSlot {
    Touch touch;
    std::optional<TouchPhase> pendingEnd;  // ended in the frame it began: shown next frame
  };
  // A value outside the enumeration reads as None, which is never down.
  static size_t Index(KeyCode key) {
    const auto index = static_cast<size_t>(key);
    return index < kKeyCodeCount ? index : 0;
  }
  static void Press(Edge& edge);
  static void Release(Edge& edge);
  const Edge* MouseEdge(int button) const;
  TouchSlot* FindSlot(int fingerId);
  void FinishTouch(int fingerId, TouchPhase phase);
  float KeysOf(size_t axisIndex) const;  // -1, 0 or 1 from the keys of a key axis
  std::optional<float> KnownAxis(std::string_view name, bool smoothed) const;

  std::array<Edge, kKeyCodeCount> keys_{};
  std::array<Edge, kMouseButtonCount> mouseButtons_{};
  Vector2 mouse_;
  Vector2 frameStartMouse_;
  bool mouseSeen_ = false;
  std::vector<TouchSlot> touches_;
  std::array<float, 2> smoothedKeyAxes_{};  // by the index of the key axis table
  std::map<std::string, float, std::less<>> setAxes_;
  std::map<std::string, float, std::less<>> fedAxes_;
  Vector2 screenSize_ = kDefaultScreenSize;
  std::vector<std::string> dropped_;
  std::string typed_;
  Vector2 wheel_;
};

}  // namespace engine
