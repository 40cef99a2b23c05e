/*
 * Hides a taken pickup by switching off its renderer and collider, polls the floors until the
 * player is on another one, then switches both on again. The pickup's object itself stays active
 * meanwhile.
 */
#include "game/abilities/EndlessReturn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/common/Utils.h"
#include "game/match/PlayerManager.h"
#include "game/monsters/FloorManager.h"

namespace {

bool PlayerOnAnotherFloor(const engine::Transform& pickup) {
  PlayerManager* players = PlayerManager::Instance();
  FloorManager* floors = FloorManager::Instance();
  engine::GameObject* heart = players ? players->Heart() : nullptr;
  if (!heart || !floors) return true;  // nothing to hide from: come back
  return floors->GetFloor(heart->GetTransform().Position()) != floors->GetFloor(pickup.Position());
}

}  // namespace

void EndlessReturn::Show(bool shown) {
  if (engine::MeshRenderer* r = renderer.Get()) r->SetEnabled(shown);
  if (engine::Collider* c = collider.Get()) c->SetEnabled(shown);
}

// `pickup` is held by reference across the waits, so it must outlive the routine; Potion passes
// its own transform.
engine::Routine EndlessReturn::ComeBack(const engine::Transform& pickup, bool testAtOnce) {
  Hide();
  // Without `testAtOnce` the earliest return is after 60 s; with it, a player already on another
  // floor brings the pickup back with no wait.
  if (!testAtOnce) co_await Bibloteka::Utils::GetDelay(kTestSeconds);
  while (!PlayerOnAnotherFloor(pickup)) co_await Bibloteka::Utils::GetDelay(kTestSeconds);
  Show(true);
}
