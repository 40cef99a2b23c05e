#pragma once
// HUD parts that hide while the game is paused (PAUSE) or the monster view is on
// (GHOST_VISION). Base of the HUD buttons that add their own behaviour to its creation step.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Subscriptions.h"

class HideWhenGamePaused : public engine::Component {
 public:
  engine::Ref<engine::GameObject> panel;  // optional
  std::vector<engine::Ref<engine::Image>> images;
  std::vector<engine::Ref<engine::GameObject>> all;
  engine::Ref<engine::Text> text;  // optional

  // Subclasses that extend it call it first.
  void Awake() override;

  void Hide(bool hidden);

 private:
  engine::Ref<engine::Button> button_;
  Subscriptions subscriptions_;
};
