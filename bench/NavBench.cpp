// Navigation: building meshes, searching paths and walking agents, on one core.
// Targets [an established engine measured on this machine]:
//   BM_BuildThreeFloorLevel      under 200 ms (3 floors of 60 x 40 m, 48 rooms, 2 stairs)
//   BM_PathQueries/random        1,000 paths under 10 ms [34 ms]
//   BM_FrameWithThreeAgents      a small part of 0.2 ms a frame (with 200 triggers elsewhere)
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationSystem.h"
#include "tests/engine/nav/NavFixtures.h"

namespace {

using engine::NavMesh;
using engine::Vector3;
using engine::testing::kLevelDepth;
using engine::testing::kLevelWidth;

constexpr float kFrameSeconds = 1.f / 60.f;
constexpr int kQueries = 1000;

// Built on the first call and then shared by every benchmark that needs the level. Callers reach
// it before their timed loop, so the build is not part of what they measure. The result of Build
// is dereferenced unchecked, so the fixture must yield a mesh.
const NavMesh& Level() {
  static const NavMesh level = [] {
    // Set here as well because some callers, such as the path queries, do not set the level
    // themselves.
    spdlog::set_level(spdlog::level::warn);
    return *NavMesh::Build(engine::testing::ThreeFloorLevel());
  }();
  return level;
}

// Points on the mesh anywhere in the level, on any floor.
std::vector<Vector3> RandomPoints(const NavMesh& mesh, int count, unsigned seed) {
  // A fixed seed repeats the same sequence of draws, so runs are compared on the same points.
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> x(1.f, kLevelWidth - 1.f), z(1.f, kLevelDepth - 1.f);
  std::uniform_int_distribution<int> floor(0, 2);
  std::vector<Vector3> points;
  // Draws that find no mesh within reach are dropped and drawn again, so the result has exactly
  // count points; a mesh that is never hit would keep this looping. Floors lie 3 m apart: a draw
  // of 2 samples at a height of 6 m.
  while (static_cast<int>(points.size()) < count)
    if (auto hit = mesh.SamplePosition({x(rng), 3.f * static_cast<float>(floor(rng)), z(rng)}, 1.f))
      points.push_back(hit->position);
  return points;
}

void BM_BuildHouse(benchmark::State& state) {
  spdlog::set_level(spdlog::level::warn);
  const auto source = engine::testing::TwoFloorHouse();
  for (auto _ : state) benchmark::DoNotOptimize(NavMesh::Build(source));
}
BENCHMARK(BM_BuildHouse)->Unit(benchmark::kMillisecond);

void BM_BuildThreeFloorLevel(benchmark::State& state) {
  spdlog::set_level(spdlog::level::warn);
  const auto source = engine::testing::ThreeFloorLevel();
  int polygons = 0;
  for (auto _ : state) {
    auto mesh = NavMesh::Build(source);
    polygons = mesh->PolygonCount();
    benchmark::DoNotOptimize(mesh);
  }
  state.counters["polygons"] = polygons;
  // Three entries make one triangle.
  state.counters["triangles"] = static_cast<double>(source.triangles.size() / 3);
}
BENCHMARK(BM_BuildThreeFloorLevel)->Unit(benchmark::kMillisecond);

void BM_LoadCachedThreeFloorLevel(benchmark::State& state) {
  const auto file = std::filesystem::temp_directory_path() / "horror-nav-bench.navmesh";
  Level().Save(file);
  // The level already exists from the Save above, so the loop times loading and no build.
  for (auto _ : state) benchmark::DoNotOptimize(NavMesh::Load(file, Level().SourceHash()));
  std::filesystem::remove(file);
}
BENCHMARK(BM_LoadCachedThreeFloorLevel)->Unit(benchmark::kMillisecond);

// One iteration is 1,000 path searches: between random points (state.range(0) == 0), or all
// from the far corner of the ground floor to the far corner of the top floor.
void BM_PathQueries(benchmark::State& state) {
  const NavMesh& mesh = Level();
  std::vector<std::pair<Vector3, Vector3>> trips;
  if (state.range(0) == 0) {
    // Two points for each trip, none used twice: trip 3 runs from point 6 to point 7.
    const auto points = RandomPoints(mesh, kQueries * 2, 7);
    for (int i = 0; i < kQueries; ++i) trips.emplace_back(points[2 * i], points[2 * i + 1]);
  } else {
    trips.assign(kQueries, {{1.f, 0.f, 1.f}, {kLevelWidth - 1.f, 6.f, kLevelDepth - 1.f}});
  }
  size_t corners = 0;
  for (auto _ : state) {
    // Cleared for each batch, so the counter below describes one batch of 1,000 paths: 5,000
    // corners would give 5 a path.
    corners = 0;
    for (const auto& [from, to] : trips) corners += mesh.CalculatePath(from, to).corners.size();
    benchmark::DoNotOptimize(corners);
  }
  state.counters["corners/path"] = static_cast<double>(corners) / kQueries;
}
BENCHMARK(BM_PathQueries)->Arg(0)->Arg(1)->ArgNames({"farCorners"})->Unit(benchmark::kMillisecond);

void BM_SamplePosition(benchmark::State& state) {
  const NavMesh& mesh = Level();
  const auto points = RandomPoints(mesh, kQueries, 11);
  for (auto _ : state)
    for (Vector3 p : points) benchmark::DoNotOptimize(mesh.SamplePosition(p + Vector3{0.f, 1.2f, 0.f}, 3.f));
  state.SetItemsProcessed(state.iterations() * kQueries);
}
BENCHMARK(BM_SamplePosition);

// Agents patrolling between random points of the level, a new one as each arrives.
class Patrol final : public engine::Component {
 public:
  // Holds a reference to the caller's total, which several patrols add to, so that total must last
  // as long as they are updated.
  Patrol(std::vector<Vector3> stops, double& walked) : stops_(std::move(stops)), walked_(walked) {}
  // The agent has to be on the same object, since Update uses the pointer without a check.
  void Start() override { agent_ = GetGameObject().GetComponent<engine::NavMeshAgent>(); }
  void Update() override {
    // Speed times the frame length gives metres; this holds because the benchmark steps the
    // runtime by the same kFrameSeconds.
    walked_ += agent_->Velocity().Magnitude() * kFrameSeconds;
    // Having no path counts as having arrived, so the first update already picks a stop, and a
    // stop that gave no path is passed over for the next one.
    if (agent_->HasPath() && agent_->RemainingDistance() > agent_->StoppingDistance()) return;
    // The index wraps, so the stops repeat for however many frames the benchmark runs.
    agent_->SetDestination(stops_[next_++ % stops_.size()]);
  }

 private:
  std::vector<Vector3> stops_;
  double& walked_;
  engine::NavMeshAgent* agent_ = nullptr;
  size_t next_ = 0;
};

void BM_FrameWithThreeAgents(benchmark::State& state) {
  spdlog::set_level(spdlog::level::warn);
  engine::Runtime runtime;
  engine::NavigationOptions options;
  // Ignores the scene and supplies the same geometry Level() is built from, so the points sampled
  // there also fit this runtime's mesh.
  options.collect = [](engine::Scene&) { return engine::testing::ThreeFloorLevel(); };
  engine::InstallNavigation(runtime, std::move(options));
  // Of the 192 points, the first 3 are starting positions and the rest are split into 63 stops for
  // each agent: agent 1 gets points 66 to 128.
  const auto points = RandomPoints(Level(), 3 * 64, 3);
  double walked = 0.0;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& monster = engine::GameObject::Create("Monster");
    monster.GetTransform().SetPosition(points[static_cast<size_t>(i)]);
    monster.AddComponent<engine::NavMeshAgent>();
    monster.AddComponent<Patrol>(std::vector<Vector3>(points.begin() + 3 + i * 63, points.begin() + 3 + (i + 1) * 63),
                                 walked);
  }
  // One step before the loop keeps what only the first frame has to do out of the timing.
  runtime.Step(kFrameSeconds);
  for (auto _ : state) runtime.Step(kFrameSeconds);
  // Proof that they walk: about 3 agents x 3.5 m/s.
  state.counters["metres walked/s"] = walked / (static_cast<double>(state.iterations()) * kFrameSeconds);
}
BENCHMARK(BM_FrameWithThreeAgents)->Unit(benchmark::kMicrosecond);

}  // namespace
