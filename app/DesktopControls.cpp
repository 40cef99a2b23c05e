#include "app/DesktopControls.h"

#include "engine/core/Find.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/player/FirstPersonController.h"
#include "engine/player/FirstPersonInput.h"
#include "game/match/MouseManager.h"
#include "game/match/PauseManager.h"

namespace {

// A pause, a catch or the monster's view takes the player's input away, and frees the pointer
// for the buttons they show, which a captured pointer (tapping the middle) could not reach.
bool PlayerInputOff(const engine::FirstPersonController& controller) {
  const auto* input = controller.GetGameObject().GetComponent<engine::FirstPersonInput>();
  return controller.Paused() || (input && !input->Enabled());
}

}  // namespace

void DesktopControls::PreUpdate() {
  // This frame's keys, whichever subsystem comes first.
  engine::InputSystem::Current().Pump();
  // Found, never made: a menu scene has no pause manager and must not get one.
  PauseManager* pause = engine::FindObjectOfType<PauseManager>();
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
    if (pause) {
      pause->Toggle();
    } else {
      released_ = !released_;
    }
  }
  const auto* controller = engine::FindObjectOfType<engine::FirstPersonController>();
  if (const MouseManager* mouse = engine::FindObjectOfType<MouseManager>()) {
    captured_ = mouse->IsMouseLocked();
  } else {
    captured_ = !released_ && controller != nullptr;
  }
  if (controller && PlayerInputOff(*controller)) captured_ = false;
}
