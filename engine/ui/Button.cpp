/*
 * Tests interactability at the moment of the click, so listeners stay attached while the button is
 * not interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  if (IsInteractable()) onClick.Invoke();
}

void ListenToClicks(const Ref<Button>& button, const UiEvent<>::Handler& handler) {
  if (Button* b = button.Get()) b->onClick.AddListener(handler);
}

}  // namespace engine
