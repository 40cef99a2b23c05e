/*
 * Finds the stick region, subscribes to option changes and applies the current option at once,
 * since the message only tells of later changes. Apply reads the setting from the session, as the
 * message carries no value.
 */
#include "game/match/HandleDynamicJoystickOptionChange.h"

#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "game/common/GameSession.h"

void HandleDynamicJoystickOptionChange::Awake() {
  if (!touchRegion) touchRegion = GetGameObject().GetComponent<engine::Joystick>();
  if (!touchRegion) engine::Report(*this).Warning("no dynamic stick region to switch with the option");
  subscriptions_.Add<&HandleDynamicJoystickOptionChange::Apply>(Messages::DYNAMIC_JOYSTICK_OPTION_CHANGED, this);
  Apply();
}

void HandleDynamicJoystickOptionChange::Apply() {
  if (engine::Joystick* region = touchRegion.Get()) region->SetInteractable(GameSession::DynamicJoystickEnabled());
}
