/*
 * Switches the "Drunk" preset state of the player's controller, camera and footsteps and announces
 * it with DRUNK_EFFECT. Start looks the parts up once; StartEffect and EndEffect then both go
 * through SetDrunk, which also records whether the state is on. OnDestroy reads that record to
 * undo an effect that was cut short.
 */
#include "game/abilities/DrunkEffect.h"

#include <spdlog/spdlog.h>

#include "game/common/Messenger.h"
#include "game/match/PlayedView.h"
#include "game/match/PlayerManager.h"

void DrunkEffect::Start() {
  PlayerManager* players = PlayerManager::Instance();
  engine::GameObject* player = players ? players->Player() : nullptr;
  if (!player) {
    spdlog::warn("drunk: no player found; the potion makes nobody reel");
    return;
  }
  if (!controller.Get()) controller = player->GetComponent<engine::FirstPersonController>();
  if (!footstepHandler.Get()) footstepHandler = player->GetComponent<engine::FootstepHandler>();
  // Outside the first-person view even a camera set beforehand is dropped, so SetDrunk leaves it
  // alone.
  if (PlayedView() != cam::fps) {
    playerCamera = nullptr;
  } else if (!playerCamera.Get()) {
    if (engine::GameObject* camera = players->PlayerCamera())
      playerCamera = camera->GetComponent<engine::FirstPersonCamera>();
  }
}

engine::Routine DrunkEffect::StartEffect() {
  SetDrunk(true);
  Messenger::Post(Messages::DRUNK_EFFECT, true);
  co_await engine::NextFrame{};
}

engine::Routine DrunkEffect::EndEffect() {
  SetDrunk(false);
  Messenger::Post(Messages::DRUNK_EFFECT, false);
  co_await engine::NextFrame{};
}

void DrunkEffect::OnDestroy() {
  if (drunk_) SetDrunk(false);
}

void DrunkEffect::SetDrunk(bool on) {
  drunk_ = on;
  // Each part is optional: a missing one is skipped and the others still change.
  if (engine::FirstPersonController* c = controller.Get()) c->presets.SetState("Drunk", on);
  if (engine::FirstPersonCamera* c = playerCamera.Get()) c->presets.SetState("Drunk", on);
  if (engine::FootstepHandler* f = footstepHandler.Get()) f->presets.SetState("Drunk", on);
}
