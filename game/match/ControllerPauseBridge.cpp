/*
 * Links the scene's controller event handler to the first-person controller on the handler's
 * object. While enabled, the bridge is registered there as a getter and setter pair, so a pause
 * set through the handler arrives in SetPaused, which switches the controller, posts PAUSE and
 * mutes or unmutes the sound. SetInputOn is separate and acts on the FirstPersonInput of the
 * bridge's own object.
 */
#include "game/match/ControllerPauseBridge.h"

#include "engine/audio/Audio.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "game/common/Messenger.h"

void ControllerPauseBridge::Awake() {
  input_ = GetGameObject().GetComponent<engine::FirstPersonInput>();
  // Subscribed in Awake, so disabling the bridge ends its registration with the handler but not
  // these two.
  subscriptions_.Add<&ControllerPauseBridge::OnInputOn>(Messages::INPUT_ON, this);
  subscriptions_.Add<&ControllerPauseBridge::OnInputOff>(Messages::INPUT_OFF, this);
}

void ControllerPauseBridge::OnEnable() {
  // Looked up on every enable, so a bridge switched on again finds a handler made since.
  if (!handler) handler = engine::FindObjectOfType<engine::ControllerEventHandler>();
  engine::ControllerEventHandler* target = handler.Get();
  if (!target) {
    engine::Report(*this).Warning("no controller event handler in the scene; pausing cannot reach the controller");
    return;
  }
  // Both lambdas hold this bridge's pointer, so the registration must not outlive it; OnDisable
  // takes it back.
  target->Register(std::string(kPauseWrapper), *this,
                   {[this] { return Paused(); }, [this](bool paused) { SetPaused(paused); }});
  // Kept apart from `handler`, so OnDisable unregisters from the one really used even if `handler`
  // has been set anew.
  registeredWith_ = target;
}

void ControllerPauseBridge::OnDisable() {
  if (engine::ControllerEventHandler* target = registeredWith_.Get()) target->Unregister(kPauseWrapper, *this);
  // From here on Paused answers false and SetPaused finds no controller until the next enable
  // registers again.
  registeredWith_.Reset();
}

// Looked up on each call, not cached, so a controller added beside the handler later is still
// found.
engine::FirstPersonController* ControllerPauseBridge::ControllerOf(const engine::ControllerEventHandler& handler) {
  return handler.GetGameObject().GetComponent<engine::FirstPersonController>();
}

bool ControllerPauseBridge::Paused() const {
  engine::ControllerEventHandler* target = registeredWith_.Get();
  engine::FirstPersonController* controller = target ? ControllerOf(*target) : nullptr;
  return controller && controller->Paused();
}

void ControllerPauseBridge::SetPaused(bool paused) {
  engine::ControllerEventHandler* target = registeredWith_.Get();
  if (engine::FirstPersonController* controller = target ? ControllerOf(*target) : nullptr) {
    controller->SetPaused(paused);
  } else {
    engine::Report(*this)
        .Once("controller")
        .Warning(
            "the event handler has no first-person controller beside it; only the messages and the sound follow the "
            "pause");
  }
  // Posted with or without a controller, and after it is switched, so a listener that looks at the
  // controller sees the new state.
  Messenger::Post(Messages::PAUSE, paused);
  if (paused) {
    engine::Audio::Groups().MuteEverything();
  } else {
    engine::Audio::Groups().UnmuteEverything();
  }
}

// Touches only the input component: the pause state, the PAUSE message and the sound stay as they
// are.
void ControllerPauseBridge::SetInputOn(bool on) {
  if (engine::FirstPersonInput* input = input_.Get()) {
    input->SetEnabled(on);
  } else {
    engine::Report(*this).Once("input").Warning(
        "no FirstPersonInput beside the pause bridge; keys and mouse look ignore the input switch");
  }
}
