/*
 * Subscribes to four messages whose handlers keep the reasons to hide, and Hide applies the
 * combined result to whatever parts the scene has set. With a pause and a catch both on, ending
 * the pause still leaves the parts hidden.
 */
#include "game/match/HideWhenGamePaused.h"


void HideWhenGamePaused::Awake() {
  subscriptions_.Add<&HideWhenGamePaused::OnPause>(Messages::PAUSE, this);
  subscriptions_.Add<&HideWhenGamePaused::OnMonsterView>(Messages::GHOST_VISION, this);
  subscriptions_.Add<&HideWhenGamePaused::OnCaught>(Messages::DEATH, this);
  subscriptions_.Add<&HideWhenGamePaused::OnRevived>(Messages::REVIVE, this);
  button_ = GetGameObject().GetComponent<engine::Button>();
}

void HideWhenGamePaused::Hide(bool hidden) {
  if (engine::GameObject* object = panel.Get()) object->SetActive(!hidden);
  for (const auto& image : images)
    if (image) image->SetEnabled(!hidden);
  for (const auto& object : all)
    if (object) object->SetActive(!hidden);
  if (engine::Text* label = text.Get()) label->SetEnabled(!hidden);
  engine::Button* button = button_.Get();
  // Needed only when showing again; the button ends as it began, not interactable.
  if (!hidden && button && !button->Interactable()) {
    // Switched on and off again, so a disabled button shows its disabled look once more.
    button->SetInteractable(true);
    button->SetInteractable(false);
  }
}
