#pragma once
// The screen region that spawns the dynamic stick answers touches only while the player has
// the dynamic stick switched on in the options.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/Joystick.h"
#include "game/common/Subscriptions.h"

class HandleDynamicJoystickOptionChange : public engine::Component {
 public:
  engine::Ref<engine::Joystick> touchRegion;  // its own when the scene sets none

  void Awake() override;

 private:
  void Apply();
  Subscriptions subscriptions_;
};
