#include "bench/MansionChase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/abilities/PotionEffectManager.h"
#include "game/abilities/TovisManager.h"
#include "game/abilities/Vision.h"
#include "game/common/Messenger.h"

namespace mansion_bench {

namespace {

// Row 14 of the ground floor's plan: 27 m of open floor along x, longer than the monster's
// sight, so there is always room to put the player in sight ahead of it.
constexpr float kHallZ = 2.5f;
constexpr float kHallWest = 2.5f;
constexpr float kHallEast = 29.5f;
constexpr float kLead = 10.f;      // metres between the monster and where the player is put
constexpr float kLeadSlack = 4.f;  // metres the lead may give for room from the other monsters
constexpr float kCloseIn = 4.f;    // the player moves on this near; the catch is at √2 m
constexpr int kSightFrames = 180;  // frames the monster gets to see the player at the start

float FlatDistance(engine::Vector3 a, engine::Vector3 b) {
  return engine::Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
}

}  // namespace

KrasueManager* FindKrasue() {
  engine::GameObject* body = engine::GameObject::Find("Enemy_Krasue");
  return body ? body->GetComponent<KrasueManager>() : nullptr;
}

bool KeepAhead(KrasueManager& krasue, const std::vector<HuntingMonster*>& monsters) {
  engine::Transform& player = *krasue.playerT;
  const auto nearest = [&](engine::Vector3 at) {
    float closest = std::numeric_limits<float>::max();
    for (const HuntingMonster* monster : monsters)
      closest = std::min(closest, FlatDistance(monster->GetTransform().Position(), at));
    return closest;
  };
  if (nearest(player.Position()) > kCloseIn) return false;
  const engine::Vector3 hunter = krasue.GetTransform().Position();
  engine::Vector3 best{std::clamp(hunter.x + kLead, kHallWest, kHallEast), player.Position().y, kHallZ};
  for (float x = kHallWest; x <= kHallEast; x += 1.f) {
    const engine::Vector3 at{x, player.Position().y, kHallZ};
    if (std::abs(FlatDistance(hunter, at) - kLead) > kLeadSlack) continue;
    if (nearest(at) > nearest(best)) best = at;
  }
  player.SetPosition(best);
  return true;
}

bool StartChase(LoadedMansion& mansion, KrasueManager& krasue, const std::vector<HuntingMonster*>& monsters) {
  Messenger::Post(Messages::MONSTER_ACTIVATED);
  if (!krasue.isActive || !krasue.agent || !krasue.playerT) return false;
  krasue.agent->Warp({kHallEast - 2.f, 0.f, kHallZ});
  krasue.playerT->SetPosition({kHallEast - 2.f - kLead, krasue.playerT->Position().y, kHallZ});
  for (int i = 0; i < kSightFrames && krasue.state != KrasueManager::State::Chasing; ++i) {
    mansion.Step();
    KeepAhead(krasue, monsters);
  }
  return krasue.state == KrasueManager::State::Chasing && krasue.RaycastPlayer();
}

bool KeepEffectAndViewRunning() {
  constexpr int kBlindnessBottle = 0;  // the Mansion's basic effect of the first kind
  PotionEffectManager* potions = PotionEffectManager::Existing();
  Vision* vision = Vision::Existing();
  TovisManager* tovis = TovisManager::Existing();
  if (!potions || !vision || !tovis) return false;
  if (!potions->currentEffect) potions->msg_ActivatePotion(kBlindnessBottle);
  if (!vision->isVisionActive) {
    tovis->tovisAvailable = std::max(tovis->tovisAvailable, 1);
    vision->EnemyVision();
  }
  return true;
}

bool EffectAndViewRunning() {
  const PotionEffectManager* potions = PotionEffectManager::Existing();
  const Vision* vision = Vision::Existing();
  return potions && potions->currentEffect && vision && vision->isVisionActive;
}

int LiveMonsters() { return static_cast<int>(engine::GameObject::FindGameObjectsWithTag("Enemy").size()); }

int HuntingMonsters() {
  const auto monsters = engine::FindObjectsOfType<EnemyParent>();
  return static_cast<int>(std::count_if(monsters.begin(), monsters.end(), [](const EnemyParent* m) { return m->isActive; }));
}

}  // namespace mansion_bench
