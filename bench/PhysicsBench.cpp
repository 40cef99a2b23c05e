// Physics costs on one core.
// Targets [an established engine measured on this machine]:
//   BM_Raycasts_1000x26mAmong200Boxes   under 3 ms for the 1,000 casts [12.6 ms]
//   BM_Frame_200TriggersAnd3Walkers     one Runtime::Step(1/60 s) with one fixed step; its share
//                                       of 0.2 ms a frame together with 3 navigation agents
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::Vector3;

constexpr float kFrameSeconds = 1.f / 60.f;
constexpr int kBoxCount = 200;
constexpr int kRayCount = 1000;
constexpr float kRayLength = 26.f;

engine::BoxCollider& AddBox(Vector3 position, Vector3 size, bool trigger) {
  engine::GameObject& object = engine::GameObject::Create("Box");
  object.GetTransform().SetPosition(position);
  auto& box = object.AddComponent<engine::BoxCollider>();
  box.size = size;
  box.isTrigger = trigger;
  return box;
}

// Boxes of 0.5 to 3 m scattered over a 60 m square, rays from inside it in every direction.
void BM_Raycasts_1000x26mAmong200Boxes(benchmark::State& state) {
  spdlog::set_level(spdlog::level::warn);
  engine::Runtime runtime(engine::RuntimeOptions{.fixedDeltaTime = kFrameSeconds});
  engine::InstallPhysics(runtime);
  std::mt19937 random(7);
  std::uniform_real_distribution<float> across(-30.f, 30.f);
  std::uniform_real_distribution<float> size(0.5f, 3.f);
  std::uniform_real_distribution<float> turn(0.f, 2.f * 3.14159265f);
  for (int i = 0; i < kBoxCount; ++i)
    AddBox({across(random), size(random) * 0.5f, across(random)}, {size(random), size(random), size(random)}, false);
  struct Ray {
    Vector3 origin;
    Vector3 direction;
  };
  std::vector<Ray> rays;
  for (int i = 0; i < kRayCount; ++i) {
    const float angle = turn(random);
    rays.push_back({{across(random), 1.f, across(random)}, {std::cos(angle), -0.02f, std::sin(angle)}});
  }
  runtime.Step(kFrameSeconds);
  long hits = 0;
  for (auto _ : state)
    for (const Ray& ray : rays) hits += engine::Physics::Raycast(ray.origin, ray.direction, kRayLength) ? 1 : 0;
  state.counters["hits/batch"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Raycasts_1000x26mAmong200Boxes)->Unit(benchmark::kMillisecond);

// What a pickup does: listens for whoever walks in.
class Pickup final : public engine::Component {
 public:
  explicit Pickup(long& entries) : entries_(entries) {}
  void OnTriggerEnter(engine::Collider& /*other*/) override { ++entries_; }

 private:
  long& entries_;
};

// Moved by its transform every frame, as a navigation agent moves a monster.
class Circler final : public engine::Component {
 public:
  explicit Circler(float phase) : angle_(phase) {}
  void Update() override {
    angle_ += kSpeed / kRadius * engine::Time::DeltaTime();
    GetTransform().SetPosition({kRadius * std::cos(angle_), 0.9f, kRadius * std::sin(angle_)});
  }

 private:
  static constexpr float kRadius = 12.f;
  static constexpr float kSpeed = 3.5f;  // metres a second
  float angle_ = 0.f;
};

// 200 bag-sized triggers on a 20 x 10 grid 2 m apart, resting in the floor (Arg 1) or above it
// (Arg 0), and 3 kinematic capsules walking a circle that crosses the grid.
void BM_Frame_200TriggersAnd3Walkers(benchmark::State& state) {
  spdlog::set_level(spdlog::level::warn);
  engine::Runtime runtime(engine::RuntimeOptions{.fixedDeltaTime = kFrameSeconds});
  engine::InstallPhysics(runtime);
  const bool onFloor = state.range(0) == 1;
  if (onFloor) AddBox({0.f, -0.5f, 0.f}, {100.f, 1.f, 100.f}, false);
  long entries = 0;
  for (int i = 0; i < kBoxCount; ++i) {
    const Vector3 at{-19.f + 2.f * static_cast<float>(i % 20), onFloor ? 0.2f : 0.5f,
                     -9.f + 2.f * static_cast<float>(i / 20)};
    AddBox(at, {0.5f, 0.5f, 0.5f}, true).GetGameObject().AddComponent<Pickup>(entries);
  }
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& walker = engine::GameObject::Create("Walker");
    auto& capsule = walker.AddComponent<engine::CapsuleCollider>();
    capsule.radius = 0.4f;
    capsule.height = 1.8f;
    walker.AddComponent<engine::Rigidbody>().isKinematic = true;
    walker.AddComponent<Circler>(2.1f * static_cast<float>(i));
  }
  runtime.Step(kFrameSeconds);
  for (auto _ : state) runtime.Step(kFrameSeconds);
  state.counters["entries/frame"] =
      benchmark::Counter(static_cast<double>(entries), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Frame_200TriggersAnd3Walkers)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
