/*
 * Derives a control's state and tint afresh on each call from the interactable switch, the canvas
 * groups and two pointer flags, so no stored state has to be refreshed when one of them changes.
 * The pointer handlers only flip the flags.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && GroupsAllowInteraction(GetGameObject());
}

SelectionState Selectable::State() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  // The order ranks the states: a control both pressed and hovered shows as pressed.
  if (pressed_) return SelectionState::Pressed;
  if (hovered_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

Color Selectable::CurrentTint() const {
  switch (State()) {
    case SelectionState::Highlighted:
      return highlightedColor_;
    case SelectionState::Pressed:
      return pressedColor_;
    case SelectionState::Disabled:
      return disabledColor_;
    case SelectionState::Normal:
      break;
  }
  return normalColor_;
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) { pressed_ = true; }
void Selectable::OnPointerUp(const PointerEvent& /*event*/) { pressed_ = false; }
void Selectable::OnPointerEnter(const PointerEvent& /*event*/) { hovered_ = true; }
void Selectable::OnPointerExit(const PointerEvent& /*event*/) { hovered_ = false; }

// Forgets the pointer, so a control switched off mid-press does not come back pressed.
void Selectable::OnDisable() {
  pressed_ = false;
  hovered_ = false;
}

}  // namespace engine
