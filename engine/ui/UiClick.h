#pragma once
// Pressing interface elements from code (play scripts, tests) by the same route as a finger:
// a press and a release at a point of the element go through the event system, so an element
// that is hidden, covered or not interactable reacts exactly as it would to the player.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

enum class UiClickOutcome {
  Clicked,          // the element took the press (and the click, if it handles one)
  NotInteractable,  // it took the press and ignored it
  Blocked,          // something else took the press, or nothing did
  Hidden,           // it is not active in the hierarchy
  NoRectangle,      // it has no RectTransform to press
};

struct UiClickResult {
  UiClickOutcome outcome = UiClickOutcome::Blocked;
  std::string detail;  // what happened, for a failed play-script line
  explicit operator bool() const { return outcome == UiClickOutcome::Clicked; }
};

// `point` is where on the element, 0 to 1 from its bottom-left corner (a slider's value).
// Pressing a child that is not a control itself (a button's label) presses the control above.
// Failures are logged as well as returned.
UiClickResult UiClick(GameObject& target, Vector2 point = {0.5f, 0.5f});

// Whether a press at `point` of the element would land on it now (shown and on top), asked
// without pressing or logging: for waiting until a menu opens.
bool UiPressable(GameObject& target, Vector2 point = {0.5f, 0.5f});

// An object by its path from a root of a loaded scene ("Menu/Options/Back"), active or not.
// Among siblings of the same name, the first one under which the rest of the path exists;
// objects destroyed this frame are passed over.
GameObject* UiFind(std::string_view path);

}  // namespace engine
