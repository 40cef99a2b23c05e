// The Mansion with its monsters awake and the Krasue chasing the player, headless, on one core.
// Targets (a quiet 8-core machine):
//   BM_MansionChase/krasue   at most 20 us a headless frame, the Krasue chasing
//   BM_MansionChase/triple   at most 30 us in the triple mode (Enemy_D1: Krasue, Charlie and Dog,
//                            each running its own machine)
//   BM_MansionChase/krasue_effect_and_view   within 10% of BM_MansionChase/krasue: the same chase
//                            with the blindness potion running and the monster's view open, each
//                            started again whenever it runs out
// The player is kept ahead of the monsters in the ground floor's south hall, always in the
// Krasue's sight and never caught, so every timed frame is a frame of the chase. Counters:
// `chasing`, the share of timed frames the Krasue chases; `getaways`, how often a monster
// closed in and the player was put ahead again; `monsters`, the monster objects live in the
// level; `hunting`, those of them whose controller woke; `patrolling` and `chasers`, how many of
// them were in that state in the average timed frame, so a monster that woke but stands still
// shows; `caught`, the share of timed frames after a catch (0: every frame was a hunt);
// `effectAndView`, the share of timed frames with both the effect and the view running.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/MansionChase.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"

namespace {

using namespace mansion_bench;

enum class Abilities { None, EffectAndView };

void BM_MansionChase(benchmark::State& state, Enemy enemy, std::vector<std::string> monsters,
                     Abilities abilities = Abilities::None) {
  spdlog::set_level(spdlog::level::warn);
  LoadedMansion mansion(enemy);
  if (!mansion.Loaded()) {
    state.SkipWithError("the Mansion did not load with a navigation mesh");
    return;
  }
  for (const std::string& name : monsters)
    if (!engine::GameObject::Find(name)) {
      state.SkipWithError(("the monster " + name + " is not live in this mode").c_str());
      return;
    }
  KrasueManager* krasue = FindKrasue();
  const auto machines = engine::FindObjectsOfType<HuntingMonster>();
  if (!krasue || !StartChase(mansion, *krasue, machines)) {
    state.SkipWithError("the Krasue is not chasing the player it sees");
    return;
  }
  const bool withAbilities = abilities == Abilities::EffectAndView;
  if (withAbilities && !KeepEffectAndViewRunning()) {
    state.SkipWithError("the level has no potions or no monster's view");
    return;
  }
  int64_t chasing = 0;
  int64_t getaways = 0;
  int64_t patrolling = 0;
  int64_t chasers = 0;
  int64_t caught = 0;
  int64_t effectAndView = 0;
  for (auto _ : state) {
    if (withAbilities) KeepEffectAndViewRunning();
    mansion.Step();
    getaways += KeepAhead(*krasue, machines) ? 1 : 0;
    caught += krasue->IsPlayerDead() ? 1 : 0;
    effectAndView += EffectAndViewRunning() ? 1 : 0;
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
  if (withAbilities) state.counters["effectAndView"] = perFrame(effectAndView);
  state.counters["getaways"] = static_cast<double>(getaways);
  state.counters["monsters"] = LiveMonsters();
  state.counters["hunting"] = HuntingMonsters();
}
BENCHMARK_CAPTURE(BM_MansionChase, krasue, Enemy::Krasue, {"Enemy_Krasue"})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MansionChase, triple, Enemy::Enemy_D1, {"Enemy_Krasue", "Enemy_Charlie", "Enemy_Dog"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MansionChase, krasue_effect_and_view, Enemy::Krasue, {"Enemy_Krasue"}, Abilities::EffectAndView)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
