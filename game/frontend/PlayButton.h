#pragma once
// The menu's play button: opens the level choice with the purchases brought up to date.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class PlayButton : public engine::Component {
 public:
  engine::Ref<engine::GameObject> chooseLevelPanel;
  engine::Ref<engine::Button> button;        // the button on this object when not set
  engine::Ref<engine::Button> cancelButton;  // closes the panel

  void Awake() override;

  void ChooseLevel();
  void Cancel();
};
