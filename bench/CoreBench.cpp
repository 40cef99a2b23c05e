// Frame cost of the engine core, one Runtime::Step(1/60 s) per iteration, on one core.
// Targets [an established engine measured on this machine]:
//   BM_Frame_10kObjectsUpdating              under 0.3 ms a frame [3.5 ms]
//   BM_Frame_10kRoutinesWaitingRandomSeconds under 0.4 ms a frame [2.3 ms], over one simulated minute
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

constexpr int kObjectCount = 10'000;
constexpr float kFrameSeconds = 1.f / 60.f;
constexpr int kFramesPerMinute = 60 * 60;

class Drifter final : public engine::Component {
 public:
  void Update() override {
    GetTransform().Translate(engine::Vector3::Forward() * (speed_ * engine::Time::DeltaTime()));
  }

 private:
  float speed_ = 1.5f;  // metres a second
};

// Wakes at random intervals, like a flickering light, and counts its wakes.
class Flicker final : public engine::Component {
 public:
  explicit Flicker(long& wakes) : wakes_(wakes) {}
  void Start() override { StartRoutine(Run()); }

 private:
  engine::Routine Run() {
    while (true) {
      co_await engine::WaitForSeconds{engine::Random::Range(0.5f, 2.f)};
      GetTransform().Translate(engine::Vector3::Up() * 0.01f);
      ++wakes_;
    }
  }

  long& wakes_;
};

// Loads a scene of kObjectCount objects, each with one T, and runs its first frame (every Start).
template <class T, class... Args>
void LoadObjects(engine::Runtime& runtime, const std::string& name, Args&... args) {
  spdlog::set_level(spdlog::level::warn);  // keep the scene-load line out of the results
  engine::SceneManager::RegisterCodeScene(name, [&](engine::Scene& scene) {
    for (int i = 0; i < kObjectCount; ++i) scene.CreateObject(name).AddComponent<T>(args...);
  });
  runtime.Scenes().LoadNow(name);
  runtime.Step(kFrameSeconds);
}

void BM_Frame_10kObjectsUpdating(benchmark::State& state) {
  engine::Runtime runtime;
  LoadObjects<Drifter>(runtime, "Drifters");
  for (auto _ : state) runtime.Step(kFrameSeconds);
}
BENCHMARK(BM_Frame_10kObjectsUpdating)->Unit(benchmark::kMicrosecond);

// Exactly one simulated minute of frames, so every run covers the same wait cycles.
void BM_Frame_10kRoutinesWaitingRandomSeconds(benchmark::State& state) {
  engine::Runtime runtime;
  long wakes = 0;
  LoadObjects<Flicker>(runtime, "Flickers", wakes);
  for (auto _ : state) runtime.Step(kFrameSeconds);
  state.counters["wakes/frame"] =
      benchmark::Counter(static_cast<double>(wakes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Frame_10kRoutinesWaitingRandomSeconds)
    ->Iterations(kFramesPerMinute)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
