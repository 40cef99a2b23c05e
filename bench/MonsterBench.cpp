// The Mansion with its monsters awake and the Krasue chasing the player, on one core.
// Targets:
//   BM_MansionChase/krasue   under 0.5 ms a headless frame, the Krasue chasing
//   BM_MansionChase/triple   within 2x of krasue in the triple mode (Enemy_D1: Krasue, Charlie
//                            and Dog, each running its own machine)
// The player is kept ahead of the monsters in the ground floor's south hall, always in the
// Krasue's sight and never caught, so every timed frame is a frame of the chase. Counters:
// `chasing`, the share of timed frames the Krasue chases; `getaways`, how often a monster
// closed in and the player was put ahead again; `monsters`, the monster objects live in the level; `hunting`,
// those of them whose controller woke; `patrolling` and `chasers`, how many of them were in
// that state in the average timed frame, so a monster that woke but stands still shows;
// `caught`, the share of timed frames after a catch (0: every frame was a hunt).
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "bench/MansionSetup.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/common/Messenger.h"
#include "game/monsters/HuntingMonster.h"
#include "game/monsters/KrasueManager.h"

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

// Once any monster has closed in, puts the player where the hall keeps it farthest from all of
// them while the Krasue still sees it, about kLead away: a player who always gets away. True
// when the player was moved.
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

// Wakes the level's monsters, puts the Krasue at the hall's east end and the player in its
// sight, and runs until it chases. False when it never does.
bool StartChase(mansion_bench::LoadedMansion& mansion, KrasueManager& krasue,
                const std::vector<HuntingMonster*>& monsters) {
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

void BM_MansionChase(benchmark::State& state, Enemy enemy, std::vector<std::string> monsters) {
  spdlog::set_level(spdlog::level::warn);
  mansion_bench::LoadedMansion mansion(enemy);
  if (!mansion.Loaded()) {
    state.SkipWithError("the Mansion did not load with a navigation mesh");
    return;
  }
  for (const std::string& name : monsters)
    if (!engine::GameObject::Find(name)) {
      state.SkipWithError(("the monster " + name + " is not live in this mode").c_str());
      return;
    }
  engine::GameObject* body = engine::GameObject::Find("Enemy_Krasue");
  KrasueManager* krasue = body ? body->GetComponent<KrasueManager>() : nullptr;
  const auto machines = engine::FindObjectsOfType<HuntingMonster>();
  if (!krasue || !StartChase(mansion, *krasue, machines)) {
    state.SkipWithError("the Krasue is not chasing the player it sees");
    return;
  }
  const auto hunting = engine::FindObjectsOfType<EnemyParent>();
  int64_t chasing = 0;
  int64_t getaways = 0;
  int64_t patrolling = 0;
  int64_t chasers = 0;
  int64_t caught = 0;
  for (auto _ : state) {
    mansion.Step();
    getaways += KeepAhead(*krasue, machines) ? 1 : 0;
    caught += krasue->IsPlayerDead() ? 1 : 0;
    chasing += krasue->state == KrasueManager::State::Chasing ? 1 : 0;
    for (const HuntingMonster* monster : machines) {
      patrolling += monster->state == HuntingMonster::State::Patrolling ? 1 : 0;
      chasers += monster->state == HuntingMonster::State::Chasing ? 1 : 0;
    }
  }
  const auto perFrame = [&](int64_t total) {
    return static_cast<double>(total) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  };
  state.counters["patrolling"] = perFrame(patrolling);
  state.counters["chasers"] = perFrame(chasers);
  state.counters["caught"] = perFrame(caught);
  state.counters["chasing"] = perFrame(chasing);
  state.counters["getaways"] = static_cast<double>(getaways);
  state.counters["monsters"] = static_cast<double>(engine::GameObject::FindGameObjectsWithTag("Enemy").size());
  state.counters["hunting"] = static_cast<double>(
      std::count_if(hunting.begin(), hunting.end(), [](const EnemyParent* m) { return m->isActive; }));
}
BENCHMARK_CAPTURE(BM_MansionChase, krasue, Enemy::Krasue, {"Enemy_Krasue"})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MansionChase, triple, Enemy::Enemy_D1, {"Enemy_Krasue", "Enemy_Charlie", "Enemy_Dog"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
