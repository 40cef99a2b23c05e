#pragma once
// Makes the tovi button flash for every new charge, and the meat icon for every piece of meat
// when the dog hunts; against any other monster the meat icon is gone.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/common/Subscriptions.h"

class ToviHighlightHandler : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Animator> meatAnimator;

  void Start() override;

 private:
  void Highlight();
  void HighlightMeat();

  Subscriptions subscriptions_;
};
