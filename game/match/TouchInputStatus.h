#pragma once
// The on-screen controls follow the input switch (INPUT_ON, INPUT_OFF), and the stick goes for
// good once the level is won.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Selectable.h"
#include "game/common/Subscriptions.h"

class TouchInputStatus : public engine::Component {
 public:
  engine::Ref<engine::Joystick> joystick;
  engine::Ref<engine::Selectable> touchpad;  // the look pad

  void Awake() override;
  void Update() override;

 private:
  void OnInputOn() { SetInputOn(true); }
  void OnInputOff() { SetInputOn(false); }
  void SetInputOn(bool on);
  Subscriptions subscriptions_;
};
