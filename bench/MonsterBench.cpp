// The Mansion with its monsters awake and the Krasue chasing the player, on one core.
// Targets:
//   BM_MansionChase/krasue   under 0.5 ms a headless frame, the Krasue chasing
//   BM_MansionChase/triple   the same in the triple mode (Enemy_D1: Krasue, Charlie and Dog)
// The player is kept ahead of the Krasue in the ground floor's south hall, always in its sight
// and never caught, so every timed frame is a frame of the chase. Counters: `chasing`, the
// share of timed frames in the chase state; `getaways`, how often the monster closed in and the
// player was put ahead again; `monsters`, the monster objects live in the level; `hunting`,
// those of them whose controller woke.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/MansionSetup.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/common/Messenger.h"
#include "game/monsters/KrasueManager.h"

namespace {

// Row 14 of the ground floor's plan: 27 m of open floor along x, longer than the monster's
// sight, so there is always room to put the player in sight ahead of it.
constexpr float kHallZ = 2.5f;
constexpr float kHallWest = 2.5f;
constexpr float kHallEast = 29.5f;
constexpr float kLead = 10.f;      // metres between the monster and where the player is put
constexpr float kCloseIn = 4.f;    // the player moves on this near; the catch is at √2 m
constexpr int kSightFrames = 180;  // frames the monster gets to see the player at the start

float FlatDistance(engine::Vector3 a, engine::Vector3 b) {
  return engine::Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
}

// Puts the player kLead ahead of the monster, on the side of the hall with more room, once the
// monster has closed in: a player who always gets away. True when the player was moved.
bool KeepAhead(KrasueManager& krasue) {
  engine::Transform& player = *krasue.playerT;
  const engine::Vector3 monster = krasue.GetTransform().Position();
  if (FlatDistance(monster, player.Position()) > kCloseIn) return false;
  const float x = kHallEast - monster.x > monster.x - kHallWest ? monster.x + kLead : monster.x - kLead;
  player.SetPosition({std::clamp(x, kHallWest, kHallEast), player.Position().y, kHallZ});
  return true;
}

// Wakes the level's monsters, puts the Krasue at the hall's east end and the player in its
// sight, and runs until it chases. False when it never does.
bool StartChase(mansion_bench::LoadedMansion& mansion, KrasueManager& krasue) {
  Messenger::Post(Messages::MONSTER_ACTIVATED);
  if (!krasue.isActive || !krasue.agent || !krasue.playerT) return false;
  krasue.agent->Warp({kHallEast - 2.f, 0.f, kHallZ});
  krasue.playerT->SetPosition({kHallEast - 2.f - kLead, krasue.playerT->Position().y, kHallZ});
  for (int i = 0; i < kSightFrames && krasue.state != KrasueManager::State::Chasing; ++i) {
    mansion.Step();
    KeepAhead(krasue);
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
  if (!krasue || !StartChase(mansion, *krasue)) {
    state.SkipWithError("the Krasue is not chasing the player it sees");
    return;
  }
  int64_t chasing = 0;
  int64_t getaways = 0;
  for (auto _ : state) {
    mansion.Step();
    getaways += KeepAhead(*krasue) ? 1 : 0;
    chasing += krasue->state == KrasueManager::State::Chasing ? 1 : 0;
  }
  const auto hunting = engine::FindObjectsOfType<EnemyParent>();
  state.counters["chasing"] =
      static_cast<double>(chasing) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  state.counters["getaways"] = static_cast<double>(getaways);
  state.counters["monsters"] = static_cast<double>(engine::GameObject::FindGameObjectsWithTag("Enemy").size());
  state.counters["hunting"] = static_cast<double>(
      std::count_if(hunting.begin(), hunting.end(), [](const EnemyParent* m) { return m->isActive; }));
}
BENCHMARK_CAPTURE(BM_MansionChase, krasue, Enemy::Krasue, {"Enemy_Krasue"})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MansionChase, triple, Enemy::Enemy_D1, {"Enemy_Krasue", "Enemy_Charlie", "Enemy_Dog"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
