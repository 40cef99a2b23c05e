/*
 * Turns a pause or resume request into one call on the controller, reached from PlayerManager
 * through its event handler and ControllerPauseBridge.
 */
#include "game/match/PlayerStateManager.h"

#include "engine/core/Report.h"

#include "game/match/ControllerPauseBridge.h"
#include "game/match/PlayerManager.h"

void PlayerStateManager::SetControllerPaused(bool paused) {
  PlayerManager* players = PlayerManager::Instance();
  engine::ControllerEventHandler* handler = players ? players->playerHandler() : nullptr;
  engine::FirstPersonController* controller = handler ? ControllerPauseBridge::ControllerOf(*handler) : nullptr;
  // A missing manager, handler or controller leaves null here, so all three end in this one
  // warning.
  if (!controller) {
    engine::Report("player state")
        .Warning("no first-person controller in the scene to {}", paused ? "pause" : "resume");
    return;
  }
  controller->SetPaused(paused);
}
