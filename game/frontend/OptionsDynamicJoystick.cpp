/*
 * Shows the stored joystick setting on a toggle, then stores each change and announces it.
 */
#include "game/frontend/OptionsDynamicJoystick.h"

#include "game/common/GameSession.h"
#include "game/common/Messenger.h"

void OptionsDynamicJoystick::Awake() {
  engine::Toggle* toggle = dynamicJoystickToggle.Get();
  if (!toggle) return;
  toggle->SetIsOnWithoutNotify(GameSession::DynamicJoystickEnabled());
  toggle->onValueChanged.AddListener(
      engine::Delegate<void(bool)>::Bind<&OptionsDynamicJoystick::OnDynamicJoystickSettingChange>(this));
}

void OptionsDynamicJoystick::OnDynamicJoystickSettingChange(bool on) {
  GameSession::DynamicJoystickEnabled(on);
  // Posted after the store, so a listener that reads GameSession on this message finds the new
  // value.
  Messenger::Post(Messages::DYNAMIC_JOYSTICK_OPTION_CHANGED);
}
