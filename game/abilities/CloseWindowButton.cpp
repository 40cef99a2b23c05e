/*
 * Finds the button at Awake and hides the window on each click; with no window set a click does
 * nothing.
 */
#include "game/abilities/CloseWindowButton.h"

void CloseWindowButton::Awake() {
  if (!button.Get()) button = GetGameObject().GetComponent<engine::Button>();
  engine::ListenToClicks(button, engine::UiEvent<>::Handler::Bind<&CloseWindowButton::Close>(this));
}

void CloseWindowButton::Close() {
  if (engine::GameObject* w = window.Get()) w->SetActive(false);
}
