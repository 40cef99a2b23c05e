#pragma once
// The button to the game's page on a social network used by its Russian-speaking players: shown
// only while the game speaks Russian. A press sends "Menu - VK" and opens the page from the
// link settings (MenuLinks) in the player's browser.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class SocialPage : public engine::Component {
 public:
  static constexpr const char* kLanguage = "Russian";

  engine::Ref<engine::Button> button;  // the button on this object when not set

  void Awake() override;
  void OnEnable() override;
  void OpenFanpage();
};
