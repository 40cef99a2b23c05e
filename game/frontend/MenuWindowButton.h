#pragma once
// A main-menu button that opens one of the menu's windows, named in the scene by the window
// (`window`: "ChooseLevel", "Options", "Store", "WhatsNew", "Coins", "QuitConfirmation",
// "Social", "Streak", "CustomKrasue", "OpenW", "PrivacyPolicy", or "Close" for closing them all).
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class MenuContentWindow;

class MenuWindowButton : public engine::Component {
 public:
  using Opener = void (MenuContentWindow::*)();

  std::string window;
  engine::Ref<engine::Button> button;  // the button on this object when not set

  void Awake() override;

  void Clicked();

 private:
  Opener opener_ = nullptr;
};
