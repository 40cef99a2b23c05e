#pragma once
// HUD parts that step aside while the player looks through the monster's eyes (GHOST_VISION).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Subscriptions.h"

class HideWhenEnemyVision : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Image>> imagesToHide;
  engine::Ref<engine::Text> textToHide;  // optional

  void Awake() override;

  void HideOrShow(bool active);

 private:
  engine::Ref<engine::Button> button_;
  Subscriptions subscriptions_;
};
