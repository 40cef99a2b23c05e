#pragma once
// Makes the sprint button flash when a sprint potion starts a sprint.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/common/Subscriptions.h"

class SprintAnimatorHandler : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;

  void Start() override;

 private:
  void OnSprintEffect(bool started);

  Subscriptions subscriptions_;
};
