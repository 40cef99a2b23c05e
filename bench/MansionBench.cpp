// The Mansion as the game runs it, with everything the app installs, on one core.
// Targets:
//   BM_MansionLoad/cached:1    under 300 ms: unload the old copy, build the scene, read its mesh
//   BM_MansionLoad/cached:0    the same, cold: the navigation mesh is built, as with no cache
//   BM_MansionFrame            under 0.5 ms a headless frame of the loaded Mansion
// The scene is the generated one, so what others add to the map is measured too.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/GameSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavigationSystem.h"

namespace {

constexpr float kFrameSeconds = 1.f / 60.f;
constexpr float kFixedStep = 0.02f;  // the app's own
constexpr const char* kScene = "Mansion";

// A cache folder of the benchmark's own, so a stale or absent cache of the build never changes
// what is measured.
class CacheFolder {
 public:
  CacheFolder()
      : path_(std::filesystem::temp_directory_path() / ("horror-mansion-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~CacheFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  CacheFolder(const CacheFolder&) = delete;
  CacheFolder& operator=(const CacheFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Loads the Mansion and has its navigation mesh made; false when either fails.
bool LoadWithMesh(engine::Runtime& runtime) {
  return runtime.LoadNow(kScene) && engine::Navigation::ActiveMesh() != nullptr;
}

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
  const auto* navigation = engine::NavigationSystem::Of(runtime);
  const bool fromCache = navigation && navigation->Origin() == engine::NavMeshOrigin::Cache;
  if (fromCache != cached) state.SkipWithError("the mesh did not come from where it was meant to");
  state.counters["objects"] = static_cast<double>(runtime.ActiveScene().Objects().size());
  if (const engine::NavMesh* mesh = engine::Navigation::ActiveMesh()) state.counters["polygons"] = mesh->PolygonCount();
}
BENCHMARK(BM_MansionLoad)->Arg(0)->Arg(1)->ArgNames({"cached"})->Unit(benchmark::kMillisecond);

void BM_MansionFrame(benchmark::State& state) {
  spdlog::set_level(spdlog::level::warn);
  engine::Runtime runtime({.fixedDeltaTime = kFixedStep});
  CacheFolder cache;
  InstallGame(runtime, {.navigationCache = cache.Path()});
  if (!LoadWithMesh(runtime)) state.SkipWithError("the Mansion did not load with a navigation mesh");
  // Past every Start and the first second's one-off work.
  for (int i = 0; i < 60; ++i) runtime.Step(kFrameSeconds);
  for (auto _ : state) runtime.Step(kFrameSeconds);
  state.counters["objects"] = static_cast<double>(runtime.ActiveScene().Objects().size());
}
BENCHMARK(BM_MansionFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
