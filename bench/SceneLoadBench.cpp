// Loading scene files of plain objects (a name, a position, one small component each), 5,000
// and 50,000 of them, on one core; loading and unloading are measured apart.
// Targets (a quiet 8-core machine):
//   Runtime_LoadNow/5000    at most 2 ms: read, parse and build the file, Awake and OnEnable
//   Runtime_LoadNow/50000   at most 12 times the 5,000 figure (loads grow linearly)
//   Runtime_Unload/5000     at most 2 ms: OnDisable, OnDestroy and freeing every object
//   Runtime_Unload/50000    at most 12 times the 5,000 figure
//   SceneFile_Build/N       no target: the reading and building alone, not yet running
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneFile.h"

namespace {

using namespace engine;

constexpr const char* kEmpty = "Empty";

class Crate : public Component {
 public:
  float weight = 1.f;
};

std::string CratesScene(int objects) { return fmt::format("Crates{}", objects); }

// The folder of the crate scenes, written once for each size asked for.
std::filesystem::path CrateFolder(int objects) {
  static const std::filesystem::path folder = [] {
    auto content = std::filesystem::temp_directory_path() / "horror-scene-load-bench";
    std::filesystem::create_directories(content / "scenes");
    ComponentRegistry::Instance().Register<Crate>("Crate").Field("weight", &Crate::weight);
    std::ofstream(content / "scenes" / (std::string(kEmpty) + ".json")) << "{\"objects\": []}\n";
    return content;
  }();
  const std::filesystem::path file = folder / "scenes" / (CratesScene(objects) + ".json");
  if (!std::filesystem::exists(file)) {
    std::ofstream out(file);
    out << "{\"objects\": [\n";
    for (int i = 0; i < objects; ++i)
      out << fmt::format(R"(  {{"name": "Crate{}", "position": [{}, 0, {}], )"
                         R"("components": [{{"type": "Crate", "fields": {{"weight": {}}}}}]}}{})",
                         i, (i % 100) * 1.5, (i / 100) * 1.5, 1 + i % 7, i + 1 < objects ? ",\n" : "\n");
    out << "]}\n";
  }
  return folder;
}

void Loaded(benchmark::State& state, Runtime& runtime, const std::string& scene, size_t objects) {
  if (!runtime.Scenes().LoadNow(scene) || runtime.ActiveScene().Objects().size() != objects)
    state.SkipWithError(("the scene " + scene + " did not load").c_str());
}

void BM_SceneFileBuild(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  Runtime runtime;
  SceneFile file(CrateFolder(objects));
  for (auto _ : state) {
    auto scene = file.Build(CratesScene(objects));
    if (!scene || scene->Objects().size() != static_cast<size_t>(objects)) state.SkipWithError("the scene did not build");
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
  state.counters["objects/s"] = benchmark::Counter(double(objects) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SceneFileBuild)->Name("SceneFile_Build")->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

// Times the switch to (or from) a scene of state.range(0) crates; the switch the other way is
// not timed.
void TimeSwitch(benchmark::State& state, bool toCrates) {
  spdlog::set_level(spdlog::level::warn);
  const int objects = static_cast<int>(state.range(0));
  Runtime runtime;
  SceneManager::SetSource(std::make_unique<SceneFile>(CrateFolder(objects)));
  const std::string crates = CratesScene(objects);
  const auto loadCrates = [&] { Loaded(state, runtime, crates, static_cast<size_t>(objects)); };
  const auto loadEmpty = [&] { Loaded(state, runtime, kEmpty, 0); };
  for (auto _ : state) {
    state.PauseTiming();
    toCrates ? loadEmpty() : loadCrates();
    state.ResumeTiming();
    toCrates ? loadCrates() : loadEmpty();
  }
}

// A load into a runtime whose previous scene is already gone.
void BM_LoadNow(benchmark::State& state) { TimeSwitch(state, true); }
BENCHMARK(BM_LoadNow)->Name("Runtime_LoadNow")->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

// Leaving a loaded scene for an empty one: the unload is nearly all of it.
void BM_Unload(benchmark::State& state) { TimeSwitch(state, false); }
BENCHMARK(BM_Unload)->Name("Runtime_Unload")->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
