// Every map as a player loads it: the scene written from its floor plan and the navigation
// mesh cached at build time, on one core. Target: each BM_MapLoad/<map> under 300 ms to its
// first frame (unloading the old copy, building and waking the scene, reading its mesh, one
// frame), with its object count and mesh size beside it.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <sstream>
#include <string>

#include "app/GameSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavigationSystem.h"
#include "game/common/GameSession.h"
#include "game/common/GameState.h"

namespace {

constexpr float kFixedStep = 0.02f;  // the app's own
constexpr float kFrameSeconds = 1.f / 60.f;

bool LoadToFirstFrame(engine::Runtime& runtime, const std::string& map) {
  if (!runtime.Scenes().LoadNow(map) || engine::Navigation::ActiveMesh() == nullptr) return false;
  runtime.Step(kFrameSeconds);
  return true;
}

void BM_MapLoad(benchmark::State& state, const std::string& map) {
  spdlog::set_level(spdlog::level::warn);
  ResetGameState();
  engine::Runtime runtime({.fixedDeltaTime = kFixedStep});
  InstallGame(runtime, {.navigationCache = GeneratedContentFolder() / "scenes"});
  for (auto _ : state)
    if (!LoadToFirstFrame(runtime, map)) state.SkipWithError("the map did not load with a navigation mesh");
  if (runtime.Service<engine::NavigationSystem>().Origin() != engine::NavMeshOrigin::Cache)
    state.SkipWithError("the navigation mesh was not read from the build's cache");
  state.counters["objects"] = static_cast<double>(runtime.ActiveScene().Objects().size());
  if (const engine::NavMesh* mesh = engine::Navigation::ActiveMesh()) state.counters["polygons"] = mesh->PolygonCount();
}

const bool registered = [] {
  std::istringstream maps(HORROR_MAPS);
  for (std::string map; std::getline(maps, map, ',');)
    benchmark::RegisterBenchmark(("BM_MapLoad/" + map).c_str(), BM_MapLoad, map)->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
