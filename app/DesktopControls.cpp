#include "app/DesktopControls.h"

#include "engine/core/Find.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/player/FirstPersonController.h"
#include "game/match/MouseManager.h"
#include "game/match/PauseManager.h"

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
  if (const MouseManager* mouse = engine::FindObjectOfType<MouseManager>()) {
    captured_ = mouse->IsMouseLocked();
  } else {
    captured_ = !released_ && engine::FindObjectOfType<engine::FirstPersonController>() != nullptr;
  }
}
