#pragma once
// Turns the frame's mouse and touches into pointer events on interface elements (see
// PointerEvents.h): each pointer goes down on the top-most element under it (UiRaycast.h),
// drags, and comes up, clicking when it comes up over the element it went down on. A service of
// the runtime, after or before the InputSystem:
//
//   InstallEventSystem(runtime);
//
// It runs in PreUpdate, so handlers run before any Update of the frame.
#include <map>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {

class GameObject;
class InputState;

class EventSystem final : public Subsystem {
 public:
  static constexpr int kMousePointer = -1;
  // Pixels a pointer must move from where it went down before it drags.
  static constexpr float kDragThreshold = 10.f;

  EventSystem() = default;
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;
  static std::unique_ptr<EventSystem> MakeHeadless(Runtime& runtime);

  // The current runtime's.
  static EventSystem& Current();

  void PreUpdate() override;

  // One pointer's life, as the frame's input drives it; UiClick uses them with a pointer of
  // its own. Positions are in pixels on the current screen.
  void PointerDown(int pointerId, Vector2 position);
  void PointerMove(int pointerId, Vector2 position);
  void PointerUp(int pointerId, Vector2 position, bool canceled = false);
  // The object that took the press of a pointer that is down: the nearest one, from the
  // element hit upward, that handles a press or a click.
  GameObject* PressedObject(int pointerId) const;
  // Whether a pointer at this point would land on the interface rather than pass to the world.
  static bool IsPointerOverUi(Vector2 screenPoint);

 private:
  struct Pointer {
    Ref<GameObject> press;
    Ref<GameObject> click;
    Ref<GameObject> drag;
    Vector2 pressPosition;
    Vector2 lastPosition;
    bool dragging = false;
    bool eligibleForClick = false;
  };

  void ProcessTouches(const InputState& state);
  void ProcessMouse(const InputState& state);
  void Hover(Vector2 position);

  std::map<int, Pointer> pointers_;
  Ref<GameObject> hovered_;
  Vector2 lastMouse_;  // hover follows the mouse only once it has moved
};

// A fresh event system for `runtime`.
EventSystem& InstallEventSystem(Runtime& runtime);

}  // namespace engine
