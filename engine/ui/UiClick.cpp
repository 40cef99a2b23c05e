/*
 * Presses an element by sending a pointer down and a pointer up through the event system, then
 * tells from what the event system holds as pressed whether the element took it. A fraction of the
 * element's rectangle becomes a screen point, and the raycast at that point serves the dry check
 * and the wording of a refusal. Objects are found by walking slash-separated names down from the
 * scene roots.
 */
#include "engine/ui/UiClick.h"

#include <fmt/format.h>
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRaycast.h"

namespace engine {

namespace {

// Far from any finger or the mouse, so a scripted press never ends a real one.
constexpr int kScriptPointer = -1000;

bool IsAtOrAbove(const GameObject& ancestor, const GameObject& object) {
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
    if (&t->GetGameObject() == &ancestor) return true;
  return false;
}

UiClickResult Fail(UiClickOutcome outcome, std::string detail) {
  Report("ui").Warning("press refused: {}", detail);
  return {outcome, std::move(detail)};
}

// Takes one name off the path per level. A same-named child without the rest of the path yields
// null and the loop tries the next one.
GameObject* FindBelow(GameObject& object, std::string_view rest) {
  if (rest.empty()) return &object;
  const auto slash = rest.find('/');
  const std::string_view name = rest.substr(0, slash);
  const std::string_view after = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
  for (Transform* child : object.GetTransform().Children())
    if (child->GetGameObject().Name() == name && !child->GetGameObject().IsPendingDestroy())
      if (GameObject* found = FindBelow(child->GetGameObject(), after)) return found;
  return nullptr;
}

// A rectangle with min (100, 200) and size (200, 50) gives (200, 225) for the point (0.5, 0.5).
Vector2 PointOf(const RectTransform& rect, Vector2 point) {
  const UiRect area = rect.ScreenRect(Screen::Size());
  return area.min + Multiply(area.Size(), point);
}

}  // namespace

bool UiPressable(GameObject& target, Vector2 point) {
  const auto* rect = target.GetComponent<RectTransform>();
  if (!target.ActiveInHierarchy() || !rect) return false;
  const GameObject* hit = RaycastUi(PointOf(*rect, point), Screen::Size());
  return hit && IsAtOrAbove(target, *hit);
}

UiClickResult UiClick(GameObject& target, Vector2 point) {
  // Read before any event goes out, because the messages below are built after listeners may have
  // changed the hierarchy.
  const std::string path = PathOf(target);
  if (!target.ActiveInHierarchy()) return Fail(UiClickOutcome::Hidden, fmt::format("'{}' is not shown", path));
  const auto* rect = target.GetComponent<RectTransform>();
  if (!rect) return Fail(UiClickOutcome::NoRectangle, fmt::format("'{}' has no RectTransform", path));

  const Vector2 at = PointOf(*rect, point);
  EventSystem& events = EventSystem::Current();
  const Ref<GameObject> hit = RaycastUi(at, Screen::Size());
  events.PointerDown(kScriptPointer, at);
  GameObject* pressed = events.PressedObject(kScriptPointer);
  const std::string pressedPath = pressed ? PathOf(*pressed) : std::string();
  // A button pressed through its label counts as reached, but a button inside the target does not:
  // the press then went to something else.
  const bool reached = pressed && IsAtOrAbove(*pressed, target);
  // Asked before the release, which may hide the control (a dropdown's item closes its list).
  const auto* control = pressed ? pressed->GetComponent<Selectable>() : nullptr;
  const bool ignored = control && !control->IsInteractable();
  // Sent whatever the press hit, so the script pointer is not left down for the next call.
  events.PointerUp(kScriptPointer, at);

  // Tested before `ignored`, so a disabled control that covers the target is reported as Blocked.
  if (!reached) {
    const std::string on = hit ? fmt::format("'{}'", PathOf(*hit)) : std::string("nothing");
    return Fail(UiClickOutcome::Blocked,
                fmt::format("the press at ({}, {}) on '{}' landed on {}", at.x, at.y, path, on));
  }
  if (ignored) return Fail(UiClickOutcome::NotInteractable, fmt::format("'{}' is not interactable", pressedPath));
  return {UiClickOutcome::Clicked, {}};
}

GameObject* UiFind(std::string_view path) {
  const auto slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  Runtime& runtime = Runtime::Current();
  // The persistent scene is searched first and wins when both scenes hold the path.
  for (Scene* scene : {&runtime.PersistentScene(), &runtime.ActiveScene()})
    for (GameObject* root : scene->RootObjects())
      if (root->Name() == rootName && !root->IsPendingDestroy())
        if (GameObject* found = FindBelow(*root, rest)) return found;
  return nullptr;
}

}  // namespace engine
