// Frame cost of the engine core, one Runtime::Step(1/60 s) per iteration, on one core.
// Targets [an established engine measured on this machine]:
//   BM_Frame_10kObjectsUpdating              under 0.3 ms a frame [3.5 ms]
//   BM_Frame_10kRoutinesWaitingRandomSeconds under 0.4 ms a frame [2.3 ms], over one simulated minute
//   BM_TimerWakes/100000                     us_per_wake at most twice that of BM_TimerWakes/1000:
//                                            a wake costs the same however many routines wait
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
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

// Only waits: wakes at random intervals and counts its wakes.
class Timer final : public engine::Component {
 public:
  explicit Timer(long& wakes) : wakes_(wakes) {}
  void Start() override { StartRoutine(Run()); }

 private:
  engine::Routine Run() {
    while (true) {
      co_await engine::WaitForSeconds{engine::Random::Range(0.5f, 2.f)};
      ++wakes_;
    }
  }

  long& wakes_;
};

// Loads a scene of `count` objects, each with one T, and runs its first frame (every Start).
template <class T, class... Args>
void LoadObjects(engine::Runtime& runtime, const std::string& name, int count, Args&... args) {
  spdlog::set_level(spdlog::level::warn);  // keep the scene-load line out of the results
  engine::SceneManager::RegisterCodeScene(name, [&, count](engine::Scene& scene) {
    for (int i = 0; i < count; ++i) scene.CreateObject(name).AddComponent<T>(args...);
  });
  runtime.Scenes().LoadNow(name);
  runtime.Step(kFrameSeconds);
}

void BM_Frame_10kObjectsUpdating(benchmark::State& state) {
  engine::Runtime runtime;
  LoadObjects<Drifter>(runtime, "Drifters", kObjectCount);
  for (auto _ : state) runtime.Step(kFrameSeconds);
}
BENCHMARK(BM_Frame_10kObjectsUpdating)->Unit(benchmark::kMicrosecond);

// Exactly one simulated minute of frames, so every run covers the same wait cycles.
void BM_Frame_10kRoutinesWaitingRandomSeconds(benchmark::State& state) {
  engine::Runtime runtime;
  long wakes = 0;
  LoadObjects<Flicker>(runtime, "Flickers", kObjectCount, wakes);
  for (auto _ : state) runtime.Step(kFrameSeconds);
  state.counters["wakes/frame"] =
      benchmark::Counter(static_cast<double>(wakes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Frame_10kRoutinesWaitingRandomSeconds)
    ->Iterations(kFramesPerMinute)
    ->Unit(benchmark::kMicrosecond);

// One simulated minute of frames with N routines waiting random seconds; the cost of a wake is
// what the frames cost beyond as many frames of an empty scene, over the wakes.
void BM_TimerWakes(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  double emptyFrames = 0.0;  // seconds a minute of frames takes with nothing waiting
  {
    engine::Runtime empty;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFramesPerMinute; ++i) empty.Step(kFrameSeconds);
    emptyFrames = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  engine::Runtime runtime;
  long wakes = 0;
  LoadObjects<Timer>(runtime, "Timers" + std::to_string(count), count, wakes);
  wakes = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFramesPerMinute; ++i) runtime.Step(kFrameSeconds);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const double minutes = static_cast<double>(state.iterations());
  state.counters["us_per_wake"] = std::max(0.0, seconds - emptyFrames * minutes) * 1e6 / static_cast<double>(std::max(wakes, 1L));
  state.counters["wakes/frame"] = static_cast<double>(wakes) / (minutes * kFramesPerMinute);
}
BENCHMARK(BM_TimerWakes)->Arg(1000)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
