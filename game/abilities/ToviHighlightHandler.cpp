#include "game/abilities/ToviHighlightHandler.h"

#include "engine/core/GameObject.h"
#include "game/common/GameSession.h"
#include "game/common/Messenger.h"

void ToviHighlightHandler::Start() {
  Messenger::AddObserver<&ToviHighlightHandler::Highlight>(Messages::EXTRA_TOVIS_EFFECT, this);
  Messenger::AddObserver<&ToviHighlightHandler::Highlight>(Messages::TOVI_FOUND, this);
  if (GameSession::enemy == Enemy::Dog) {
    Messenger::AddObserver<&ToviHighlightHandler::HighlightMeat>(Messages::MEAT_COLLECTED, this);
  } else if (engine::Animator* meat = meatAnimator.Get()) {
    meat->GetGameObject().SetActive(false);
  }
}

void ToviHighlightHandler::OnDestroy() {
  Messenger::RemoveObserver<&ToviHighlightHandler::Highlight>(Messages::EXTRA_TOVIS_EFFECT, this);
  Messenger::RemoveObserver<&ToviHighlightHandler::Highlight>(Messages::TOVI_FOUND, this);
  Messenger::RemoveObserver<&ToviHighlightHandler::HighlightMeat>(Messages::MEAT_COLLECTED, this);
}

void ToviHighlightHandler::Highlight() {
  if (engine::Animator* anim = animator.Get()) anim->SetTrigger("highlight");
}

void ToviHighlightHandler::HighlightMeat() {
  if (engine::Animator* anim = meatAnimator.Get()) anim->SetTrigger("highlight");
}
