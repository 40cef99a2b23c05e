/*
 * Turns the two input messages into SetInputOn calls, and polls GameSession::levelWon to take the
 * stick's whole object away.
 */
#include "game/match/TouchInputStatus.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/common/GameSession.h"

void TouchInputStatus::Awake() {
  subscriptions_.Add<&TouchInputStatus::OnInputOn>(Messages::INPUT_ON, this);
  subscriptions_.Add<&TouchInputStatus::OnInputOff>(Messages::INPUT_OFF, this);
}

void TouchInputStatus::Update() {
  engine::Joystick* stick = joystick.Get();
  if (GameSession::levelWon && stick && stick->GetGameObject().ActiveSelf()) stick->GetGameObject().SetActive(false);
}

void TouchInputStatus::SetInputOn(bool on) {
  if (engine::Joystick* stick = joystick.Get()) {
    stick->SetInteractable(on);
    // The graphics are switched, not the object, so an INPUT_ON after the win does not bring back
    // the stick that Update deactivated.
    for (engine::Graphic* graphic : stick->GetGameObject().GetComponentsInChildren<engine::Graphic>(true))
      graphic->SetEnabled(on);
  }
  if (engine::Selectable* pad = touchpad.Get()) pad->SetInteractable(on);
}
