#pragma once
// What the event system tells interface components about pointers (the mouse and each touch).
// A component takes part by deriving from PointerHandler as well as Component and saying which
// kinds it handles; each kind goes to the nearest object, from the one hit upward, with a live
// component that handles it, and there to every such component in order.
//
//   class MapTile : public Component, public PointerHandler {
//     uint8_t HandledPointerEvents() const override { return kPointerClick; }
//     void OnPointerClick(const PointerEvent& e) override { ... }
//   };
//
// A click is a press and a release over the same click handler without a drag in between;
// a drag starts once the pointer has moved a few pixels from where it went down.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

enum PointerEventKind : uint8_t {
  kPointerDown = 1,
  kPointerUp = 2,
  kPointerClick = 4,
  kPointerEnter = 8,  // the mouse only: touches do not hover
  kPointerExit = 16,
  kPointerBeginDrag = 32,
  kPointerDrag = 64,
  kPointerEndDrag = 128,
};

struct PointerEvent {
  int pointerId = 0;  // a finger id, or EventSystem::kMousePointer
  Vector2 position;   // pixels from the bottom-left corner of the screen
  Vector2 pressPosition;
  Vector2 delta;  // since the last event of this pointer
  Vector2 screenSize;
};

class PointerHandler {
 public:
  // The PointerEventKind flags this component handles.
  virtual uint8_t HandledPointerEvents() const = 0;
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
  virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}

 protected:
  ~PointerHandler() = default;
};

}  // namespace engine
