#pragma once
// The quit question's "Leave" button: ends the game.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class LoadQuitScene : public engine::Component {
 public:
  engine::Ref<engine::Button> button;  // the button on this object when not set

  void Awake() override;
  void Quit();
};
