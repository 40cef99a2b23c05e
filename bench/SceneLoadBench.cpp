// Loading a scene file of 5,000 plain objects (a name, a position, one small component each);
// the budget is 5 ms to read, parse and build it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneFile.h"

namespace {

using namespace engine;

constexpr int kObjects = 5000;

class Crate : public Component {
 public:
  float weight = 1.f;
};

std::filesystem::path WriteCrateScene() {
  static const std::filesystem::path folder = [] {
    auto content = std::filesystem::temp_directory_path() / "horror-scene-load-bench";
    std::filesystem::create_directories(content / "scenes");
    std::ofstream out(content / "scenes" / "Crates.json");
    out << "{\"objects\": [\n";
    for (int i = 0; i < kObjects; ++i)
      out << fmt::format(R"(  {{"name": "Crate{}", "position": [{}, 0, {}], )"
                         R"("components": [{{"type": "Crate", "fields": {{"weight": {}}}}}]}}{})",
                         i, (i % 100) * 1.5, (i / 100) * 1.5, 1 + i % 7, i + 1 < kObjects ? ",\n" : "\n");
    out << "]}\n";
    ComponentRegistry::Instance().Register<Crate>("Crate").Field("weight", &Crate::weight);
    return content;
  }();
  return folder;
}

void BM_SceneFileBuild(benchmark::State& state) {
  Runtime runtime;
  SceneFile file(WriteCrateScene());
  for (auto _ : state) {
    auto scene = file.Build("Crates");
    if (!scene || scene->Objects().size() != kObjects) state.SkipWithError("the scene did not build");
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
  state.SetLabel(fmt::format("read + parse + make {} objects, not yet running", kObjects));
  state.counters["objects/s"] = benchmark::Counter(double(kObjects) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SceneFileBuild)->Name("SceneFile_Build_5000Objects")->Unit(benchmark::kMillisecond);

// The whole switch a player waits for: unloading the previous copy, building, Awake and OnEnable.
void BM_LoadNow(benchmark::State& state) {
  Runtime runtime;
  SceneManager::SetSource(std::make_unique<SceneFile>(WriteCrateScene()));
  for (auto _ : state)
    if (!runtime.Scenes().LoadNow("Crates")) state.SkipWithError("the scene did not load");
  state.SetLabel(fmt::format("unload previous + build + wake {} objects", kObjects));
}
BENCHMARK(BM_LoadNow)->Name("Runtime_LoadNow_5000Objects")->Unit(benchmark::kMillisecond);

}  // namespace
