/*
 * Drives pointer handlers from the frame's input: PreUpdate pumps the input system, then feeds
 * touches and the mouse into the same down, move and up steps. Each step raycasts or looks up the
 * pointer's record, finds the handling object by climbing from the element hit, and sends the
 * event to that object's components. Records are keyed by pointer id, so fingers and the mouse
 * press and drag independently. Hover is tracked apart from them, for the mouse alone.
 */
#include "engine/ui/EventSystem.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiRaycast.h"

namespace engine {

namespace {

// Null unless the component is a PointerHandler, is live, and has the bit of `kind` in its mask.
PointerHandler* HandlerOf(Component& component, uint8_t kind) {
  auto* handler = dynamic_cast<PointerHandler*>(&component);
  return handler && component.IsActiveAndEnabled() && (handler->HandledPointerEvents() & kind) ? handler : nullptr;
}

// The nearest object, from `from` upward, with a live component that handles `kind`.
GameObject* FindHandler(GameObject* from, uint8_t kind) {
  // Starts at `from` itself, so a label inside a button leads to the button when the label handles
  // nothing. A raycast that hit nothing gives null.
  for (Transform* t = from ? &from->GetTransform() : nullptr; t; t = t->Parent()) {
    GameObject& object = t->GetGameObject();
    for (const auto& c : object.Components())
      if (HandlerOf(*c, kind)) return &object;
  }
  return nullptr;
}

void Deliver(PointerHandler& handler, uint8_t kind, const PointerEvent& event) {
  switch (kind) {
    case kPointerDown:
      handler.OnPointerDown(event);
      break;
    case kPointerUp:
      handler.OnPointerUp(event);
      break;
    case kPointerClick:
      handler.OnPointerClick(event);
      break;
    case kPointerEnter:
      handler.OnPointerEnter(event);
      break;
    case kPointerExit:
      handler.OnPointerExit(event);
      break;
    case kPointerBeginDrag:
      handler.OnBeginDrag(event);
      break;
    case kPointerDrag:
      handler.OnDrag(event);
      break;
    case kPointerEndDrag:
      handler.OnEndDrag(event);
      break;
    default:
      break;
  }
}

// To every live component of `target` that handles `kind`, in component order.
void Send(const Ref<GameObject>& target, uint8_t kind, const PointerEvent& event) {
  if (!target) return;
  // Receivers are gathered as references before any call, because a handler may add or destroy
  // components and upset a walk over the live list.
  std::vector<Ref<Component>> receivers;
  for (const auto& c : target->Components())
    if (HandlerOf(*c, kind)) receivers.emplace_back(c.get());
  // Checked again before each call: an earlier handler may have switched a later one off.
  for (const auto& ref : receivers)
    if (Component* c = ref.Get())
      if (PointerHandler* handler = HandlerOf(*c, kind)) Deliver(*handler, kind, event);
}

}  // namespace

std::unique_ptr<EventSystem> EventSystem::MakeHeadless(Runtime& /*runtime*/) { return std::make_unique<EventSystem>(); }

EventSystem& EventSystem::Current() { return Runtime::Current().Service<EventSystem>(); }

EventSystem& InstallEventSystem(Runtime& runtime) {
  return runtime.Install<EventSystem>(std::make_unique<EventSystem>());
}

bool EventSystem::IsPointerOverUi(Vector2 screenPoint) { return RaycastUi(screenPoint, Screen::Size()) != nullptr; }

void EventSystem::PreUpdate() {
  InputSystem& input = InputSystem::Current();
  // Must come before the state is read, or the pointers would act on the previous frame's input.
  input.Pump();
  ProcessTouches(input.State());
  ProcessMouse(input.State());
}

void EventSystem::ProcessTouches(const InputState& state) {
  for (int i = 0; i < state.TouchCount(); ++i) {
    const Touch touch = state.GetTouch(i);
    switch (touch.phase) {
      case TouchPhase::Began:
        PointerDown(touch.fingerId, touch.position);
        break;
      case TouchPhase::Moved:
        PointerMove(touch.fingerId, touch.position);
        break;
      case TouchPhase::Ended:
        PointerUp(touch.fingerId, touch.position);
        break;
      case TouchPhase::Canceled:
        PointerUp(touch.fingerId, touch.position, true);
        break;
      case TouchPhase::Stationary:
        break;
    }
  }
}

void EventSystem::ProcessMouse(const InputState& state) {
  const Vector2 position = state.MousePosition();
  // The move goes ahead of the buttons, so a press lands where the mouse is now. Down is tested
  // before up, so a press and release within one frame still make a click.
  if (!(position == lastMouse_)) {
    lastMouse_ = position;
    Hover(position);
    PointerMove(kMousePointer, position);
  }
  if (state.GetMouseButtonDown(0)) PointerDown(kMousePointer, position);
  if (state.GetMouseButtonUp(0)) PointerUp(kMousePointer, position);
}

void EventSystem::Hover(Vector2 position) {
  GameObject* now = FindHandler(RaycastUi(position, Screen::Size()), kPointerEnter);
  // Moving between two children of the same handling object finds that object again and sends
  // neither exit nor enter.
  if (now == hovered_.Get()) return;
  const PointerEvent event{kMousePointer, position, position, {}, Screen::Size()};
  const Ref<GameObject> before = hovered_;
  hovered_ = now;
  Send(before, kPointerExit, event);
  Send(hovered_, kPointerEnter, event);
}

void EventSystem::PointerDown(int pointerId, Vector2 position) {
  if (pointers_.contains(pointerId)) PointerUp(pointerId, position, true);  // its release was lost
  GameObject* hit = RaycastUi(position, Screen::Size());
  GameObject* press = FindHandler(hit, kPointerDown);
  Pointer pointer;
  // An object that handles only clicks still counts as pressed, so PressedObject can report it;
  // the down event sent below then finds no receiver there.
  pointer.press = press ? press : FindHandler(hit, kPointerClick);
  pointer.click = FindHandler(hit, kPointerClick);
  pointer.drag = FindHandler(hit, kPointerDrag);
  pointer.pressPosition = pointer.lastPosition = position;
  pointer.eligibleForClick = true;
  // Stored before the event goes out, so a handler that asks for PressedObject already gets the
  // answer.
  pointers_[pointerId] = pointer;
  Send(pointer.press, kPointerDown, {pointerId, position, position, {}, Screen::Size()});
}

void EventSystem::PointerMove(int pointerId, Vector2 position) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  // Worked on a copy: handlers may end this pointer while it moves.
  Pointer pointer = it->second;
  const PointerEvent event{pointerId, position, pointer.pressPosition, position - pointer.lastPosition, Screen::Size()};
  pointer.lastPosition = position;
  // Pressed at (100, 100) and moved to (106, 108), the pointer is exactly 10 away and begins its
  // drag. From then on it stays a drag, even if it comes back. The same move also sends the first
  // drag event.
  if (!pointer.dragging && pointer.drag && Vector2::Distance(position, pointer.pressPosition) >= kDragThreshold) {
    pointer.dragging = true;
    Send(pointer.drag, kPointerBeginDrag, event);
  }
  if (pointer.dragging) {
    // A drag that some other object takes (a list under a button) ends the button's press.
    if (pointer.press && !(pointer.press == pointer.drag)) {
      Send(pointer.press, kPointerUp, event);
      pointer.press.Reset();
      pointer.eligibleForClick = false;
    }
    Send(pointer.drag, kPointerDrag, event);
  }
  // Written back only if the record still exists; otherwise a pointer ended by a handler would
  // come back to life.
  if (auto still = pointers_.find(pointerId); still != pointers_.end()) still->second = pointer;
}

void EventSystem::PointerUp(int pointerId, Vector2 position, bool canceled) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  const Pointer pointer = it->second;
  // Removed before any event is sent, so handlers see the pointer as already up; the copy above
  // carries the rest.
  pointers_.erase(it);
  const PointerEvent event{pointerId, position, pointer.pressPosition, position - pointer.lastPosition, Screen::Size()};
  Send(pointer.press, kPointerUp, event);
  // What counts is the nearest click handler under the release, not the element itself: going down
  // on a button's label and up on its icon still clicks. Up comes before the click, and a drag's
  // end after both. A canceled pointer skips only the click.
  if (!canceled && pointer.eligibleForClick && pointer.click &&
      FindHandler(RaycastUi(position, Screen::Size()), kPointerClick) == pointer.click.Get())
    Send(pointer.click, kPointerClick, event);
  if (pointer.dragging) Send(pointer.drag, kPointerEndDrag, event);
}

// Null for a pointer that is not down, and also once a drag by another object has taken over the
// press.
GameObject* EventSystem::PressedObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : it->second.press.Get();
}

}  // namespace engine
