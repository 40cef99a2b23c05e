#include "game/abilities/SprintAnimatorHandler.h"

#include "game/common/Messenger.h"

void SprintAnimatorHandler::Start() {
  Messenger::AddObserver<&SprintAnimatorHandler::OnSprintEffect>(Messages::SPRINT_EFFECT, this);
}

void SprintAnimatorHandler::OnDestroy() {
  Messenger::RemoveObserver<&SprintAnimatorHandler::OnSprintEffect>(Messages::SPRINT_EFFECT, this);
}

void SprintAnimatorHandler::OnSprintEffect(bool started) {
  if (!started) return;
  if (engine::Animator* anim = animator.Get()) anim->SetTrigger("highlight");
}
