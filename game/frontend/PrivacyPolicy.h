#pragma once
// The button that opens the game's privacy policy in the player's browser; the address is in
// the link settings (MenuLinks).
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class PrivacyPolicy : public engine::Component {
 public:
  engine::Ref<engine::Button> button;  // the button on this object when not set

  void Awake() override;
  void OpenPrivacyPolicy();
};
