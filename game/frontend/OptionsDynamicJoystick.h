#pragma once
// The dynamic joystick switch: the stick appears where the thumb lands instead of its corner.
#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"

class OptionsDynamicJoystick : public engine::Component {
 public:
  engine::Ref<engine::Toggle> dynamicJoystickToggle;

  void Awake() override;
  void OnDynamicJoystickSettingChange(bool on);
};
