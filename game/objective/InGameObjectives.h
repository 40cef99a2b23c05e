#pragma once
// The objective label of the HUD: shows each OBJECTIVE text on the Text of its own object.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/common/Subscriptions.h"

class InGameObjectives : public engine::Component {
 public:
  void Awake() override;

  void UpdateLabel(const std::string& text);

 private:
  engine::Ref<engine::Text> label_;
  Subscriptions subscriptions_;
};
