/*
 * Each GHOST_VISION message carries the view's state, and its opposite goes to the images, the
 * button and the text; whichever of them is missing is skipped.
 */
#include "game/match/HideWhenEnemyVision.h"

#include "engine/core/GameObject.h"

void HideWhenEnemyVision::Awake() {
  button_ = GetGameObject().GetComponent<engine::Button>();
  subscriptions_.Add<&HideWhenEnemyVision::HideOrShow>(Messages::GHOST_VISION, this);
}

void HideWhenEnemyVision::HideOrShow(bool active) {
  for (const auto& image : imagesToHide)
    if (image) image->SetEnabled(!active);
  if (engine::Button* button = button_.Get()) button->SetInteractable(!active);
  if (engine::Text* text = textToHide.Get()) text->SetEnabled(!active);
}
