/*
 * Translates game messages into "highlight" triggers on two animators. Found tovis and the potion
 * share one trigger, while meat has its own and is subscribed to only against the dog; otherwise
 * the meat icon's object is switched off at the start.
 */
#include "game/abilities/ToviHighlightHandler.h"

#include "engine/core/GameObject.h"
#include "game/common/GameSession.h"
#include "game/common/Messenger.h"

void ToviHighlightHandler::Start() {
  subscriptions_.Add<&ToviHighlightHandler::Highlight>(Messages::EXTRA_TOVIS_EFFECT, this);
  subscriptions_.Add<&ToviHighlightHandler::Highlight>(Messages::TOVI_FOUND, this);
  if (GameSession::enemy == Enemy::Dog) {
    subscriptions_.Add<&ToviHighlightHandler::HighlightMeat>(Messages::MEAT_COLLECTED, this);
  } else if (engine::Animator* meat = meatAnimator.Get()) {
    meat->GetGameObject().SetActive(false);
  }
}

void ToviHighlightHandler::Highlight() {
  if (engine::Animator* anim = animator.Get()) anim->SetTrigger("highlight");
}

void ToviHighlightHandler::HighlightMeat() {
  if (engine::Animator* anim = meatAnimator.Get()) anim->SetTrigger("highlight");
}
