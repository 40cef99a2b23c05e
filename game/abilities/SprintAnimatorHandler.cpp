/*
 * Turns a SPRINT_EFFECT message that carries true into the animator's "highlight" trigger; false
 * or an unset animator does nothing.
 */
#include "game/abilities/SprintAnimatorHandler.h"

void SprintAnimatorHandler::Start() {
  subscriptions_.Add<&SprintAnimatorHandler::OnSprintEffect>(Messages::SPRINT_EFFECT, this);
}

void SprintAnimatorHandler::OnSprintEffect(bool started) {
  if (!started) return;
  if (engine::Animator* anim = animator.Get()) anim->SetTrigger("highlight");
}
