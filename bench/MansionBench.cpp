// The Mansion as the game runs it, with everything the app installs, on one core.
// Targets:
//   BM_MansionLoad/cached:1    under 300 ms: unload the old copy, build the scene, read its mesh
//   BM_MansionLoad/cached:0    the same, cold: the navigation mesh is built, as with no cache
//   BM_MansionFrame            under 0.5 ms a headless frame of the loaded Mansion
// The scene is the generated one, so what others add to the map is measured too.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <optional>

#include "app/GameSetup.h"
#include "bench/MansionSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavigationSystem.h"

namespace {

using mansion_bench::CacheFolder;
using mansion_bench::kFixedStep;
using mansion_bench::LoadWithMesh;

void BM_MansionLoad(benchmark::State& state) {
  spdlog::set_level(spdlog::level::warn);
  const bool cached = state.range(0) == 1;
  std::optional<CacheFolder> cache;
  if (cached) cache.emplace();
  engine::Runtime runtime({.fixedDeltaTime = kFixedStep});
  InstallGame(runtime, {.navigationCache = cache ? std::optional(cache->Path()) : std::nullopt});
  // The first load writes the cache that the measured ones read.
  if (!LoadWithMesh(runtime)) state.SkipWithError("the Mansion did not load with a navigation mesh");
  for (auto _ : state)
    if (!LoadWithMesh(runtime)) state.SkipWithError("the Mansion did not load with a navigation mesh");
  const bool fromCache = runtime.Service<engine::NavigationSystem>().Origin() == engine::NavMeshOrigin::Cache;
  if (fromCache != cached) state.SkipWithError("the mesh did not come from where it was meant to");
  state.counters["objects"] = static_cast<double>(runtime.ActiveScene().Objects().size());
  if (const engine::NavMesh* mesh = engine::Navigation::ActiveMesh()) state.counters["polygons"] = mesh->PolygonCount();
}
BENCHMARK(BM_MansionLoad)->Arg(0)->Arg(1)->ArgNames({"cached"})->Unit(benchmark::kMillisecond);

void BM_MansionFrame(benchmark::State& state) {
  spdlog::set_level(spdlog::level::warn);
  mansion_bench::LoadedMansion mansion;
  if (!mansion.Loaded()) {
    state.SkipWithError("the Mansion did not load with a navigation mesh");
    return;
  }
  for (auto _ : state) mansion.Step();
  state.counters["objects"] = static_cast<double>(mansion.Runtime().ActiveScene().Objects().size());
}
BENCHMARK(BM_MansionFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
