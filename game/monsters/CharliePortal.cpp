/*
 * Switches a portal off on creation unless the match's enemy is in a fixed list, and resolves the
 * point where a monster enters or leaves. The enemy is read once, in Awake, so it must be chosen
 * before the portals are created.
 */
#include "game/monsters/CharliePortal.h"

#include <algorithm>
#include <array>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/common/GameSession.h"

namespace {
constexpr auto kPortalMonsters = std::to_array<Enemy>({Enemy::Charlie, Enemy::Double, Enemy::Sorcerer, Enemy::GhostW,
                                                       Enemy::Demon, Enemy::Tovi, Enemy::Enemy_C1, Enemy::Enemy_D1,
                                                       Enemy::Enemy_C2, Enemy::Enemy_C3, Enemy::Enemy_C4,
                                                       Enemy::Enemy_C5, Enemy::Enemy_C6});
}

void CharliePortal::Register(engine::ComponentRegistry& registry) {
  registry.Register<CharliePortal>("CharliePortal").Field("entryPoint", &CharliePortal::entryPoint);
}

bool CharliePortal::StaysFor(Enemy enemy) { return std::ranges::find(kPortalMonsters, enemy) != kPortalMonsters.end(); }

// On creation, so the monsters' set-up at start only ever finds the portals of this match.
void CharliePortal::Awake() {
  if (!StaysFor(GameSession::enemy)) GetGameObject().SetActive(false);
}

// Falling back to the portal's own transform means that callers get a reference they can use
// without checking for an unset entry point.
engine::Transform& CharliePortal::GetEntryPoint() { return entryPoint ? *entryPoint : GetTransform(); }
