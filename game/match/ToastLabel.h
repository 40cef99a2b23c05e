#pragma once
// Shows the player's short messages (Utils::ShowToast) one after another, each for a few
// seconds of real time, so a paused screen shows them too: `box` appears with the text and goes
// when there is nothing more to say.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class ToastLabel : public engine::Component {
 public:
  static constexpr double kShowSeconds = 3.0;

  engine::Ref<engine::GameObject> box;  // shown while a message is up
  engine::Ref<engine::Text> text;

  void Start() override;
  void Update() override;

 private:
  std::optional<double> shownAt_;  // unscaled seconds; empty while nothing is up
};
