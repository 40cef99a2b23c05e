#pragma once
// Makes the sprint button flash when a sprint potion starts a sprint.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class SprintAnimatorHandler : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;

  void Start() override;
  void OnDestroy() override;

 private:
  void OnSprintEffect(bool started);
};
