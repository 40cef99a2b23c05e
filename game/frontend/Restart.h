#pragma once
// The first opening of the game: a welcome shown instead of the main screen on the very first
// run, and the notice panel's restart and uninstall buttons.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class Restart : public engine::Component {
 public:
  static constexpr const char* kFirstOpeningKey = "FIRSTTIMEOPENING";

  engine::Ref<engine::GameObject> video;     // the welcome
  engine::Ref<engine::GameObject> mainmenu;  // the main screen
  engine::Ref<engine::GameObject> menu;      // the notice panel
  engine::Ref<engine::Button> continueButton;
  engine::Ref<engine::Button> restartButton;
  engine::Ref<engine::Button> uninstallButton;
  engine::Ref<engine::Button> closeButton;  // hides the notice
  engine::Ref<engine::Text> notice;  // where the uninstall answer is shown

  void Awake() override;
  void Start() override;

  // The welcome's continue: the main screen, with the notice on the run that answered consent.
  void LoadNextScene();
  // Starts the game again with the same arguments, once this run has ended cleanly.
  void restartttt();
  // The desktop game is removed with the system's own tools; this says so.
  void delele();
  void CloseNotice();
};
