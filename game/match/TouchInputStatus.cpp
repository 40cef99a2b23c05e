#include "game/match/TouchInputStatus.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/common/GameSession.h"
#include "game/common/Messenger.h"

void TouchInputStatus::Awake() {
  Messenger::AddObserver<&TouchInputStatus::OnInputOn>(Messages::INPUT_ON, this);
  Messenger::AddObserver<&TouchInputStatus::OnInputOff>(Messages::INPUT_OFF, this);
}

void TouchInputStatus::OnDestroy() {
  Messenger::RemoveObserver<&TouchInputStatus::OnInputOn>(Messages::INPUT_ON, this);
  Messenger::RemoveObserver<&TouchInputStatus::OnInputOff>(Messages::INPUT_OFF, this);
}

void TouchInputStatus::Update() {
  engine::Joystick* stick = joystick.Get();
  if (GameSession::levelWon && stick && stick->GetGameObject().ActiveSelf()) stick->GetGameObject().SetActive(false);
}

void TouchInputStatus::SetInputOn(bool on) {
  if (engine::Joystick* stick = joystick.Get()) {
    stick->SetInteractable(on);
    for (engine::Graphic* graphic : stick->GetGameObject().GetComponentsInChildren<engine::Graphic>(true))
      graphic->SetEnabled(on);
  }
  if (engine::Selectable* pad = touchpad.Get()) pad->SetInteractable(on);
}
