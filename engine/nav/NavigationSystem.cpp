#include "engine/nav/NavigationSystem.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/SceneGeometry.h"

namespace engine {

namespace {

// Runtimes nest (a test may make one inside another), so each keeps its own service.
std::vector<std::pair<const Runtime*, NavigationSystem*>>& Installed() {
  static std::vector<std::pair<const Runtime*, NavigationSystem*>> installed;
  return installed;
}

// A scene name is used as a file name only when it cannot reach outside the cache folder.
bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

NavigationSystem::NavigationSystem(Runtime& runtime, NavigationOptions options)
    : runtime_(runtime), options_(std::move(options)) {
  options_.settings = Validated(options_.settings);
  if (!options_.collect) {
    options_.collect = [skip = options_.skipLayers, settings = options_.settings](Scene& scene) {
      return CollectStaticGeometry(scene, skip, settings);
    };
  }
  Installed().emplace_back(&runtime_, this);
}

NavigationSystem::~NavigationSystem() {
  std::erase_if(Installed(), [this](const auto& entry) { return entry.second == this; });
}

NavigationSystem* NavigationSystem::Of(const Runtime& runtime) {
  const auto& installed = Installed();
  auto it = std::find_if(installed.rbegin(), installed.rend(), [&](const auto& e) { return e.first == &runtime; });
  return it == installed.rend() ? nullptr : it->second;
}

const NavMesh* NavigationSystem::ActiveMesh() {
  if (runtime_.IsUnloadingScene()) return nullptr;
  Scene& scene = runtime_.ActiveScene();
  if (madeFor_ != &scene) MakeMesh(scene);
  return mesh_ ? &*mesh_ : nullptr;
}

void NavigationSystem::Render() { ActiveMesh(); }

void NavigationSystem::SceneUnloading(Scene& scene) {
  if (&scene != madeFor_) return;
  mesh_.reset();
  madeFor_ = nullptr;
  origin_ = NavMeshOrigin::None;
  ++generation_;
}

std::optional<std::filesystem::path> NavigationSystem::CacheFileOf(const Scene& scene) const {
  if (!options_.cacheFolder || !IsPlainFileName(scene.Name())) return std::nullopt;
  return *options_.cacheFolder / (scene.Name() + ".navmesh");
}

void NavigationSystem::MakeMesh(Scene& scene) {
  madeFor_ = &scene;
  mesh_.reset();
  origin_ = NavMeshOrigin::None;
  ++generation_;
  const NavMeshSource source = options_.collect(scene);
  if (source.triangles.empty()) {
    // Menus and the demo have none: nothing a player needs to read.
    spdlog::debug("navigation: scene '{}' has no walkable geometry", scene.Name());
    return;
  }
  const auto cacheFile = CacheFileOf(scene);
  const uint64_t hash = source.Hash();
  if (cacheFile && std::filesystem::exists(*cacheFile)) {
    mesh_ = NavMesh::Load(*cacheFile, hash);
    if (mesh_) {
      origin_ = NavMeshOrigin::Cache;
      spdlog::info("navigation: read the mesh of '{}' from {}", scene.Name(), cacheFile->string());
      return;
    }
  }
  const auto started = std::chrono::steady_clock::now();
  mesh_ = NavMesh::Build(source);
  if (!mesh_) return;
  origin_ = NavMeshOrigin::Built;
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
  spdlog::info("navigation: built the mesh of '{}' in {:.1f} ms ({} polygons)", scene.Name(), took.count(),
               mesh_->PolygonCount());
  if (cacheFile) mesh_->Save(*cacheFile);
}

NavigationSystem& InstallNavigation(Runtime& runtime, NavigationOptions options) {
  auto& system = runtime.AddSubsystem(std::make_unique<NavigationSystem>(runtime, std::move(options)));
  return static_cast<NavigationSystem&>(system);
}

const NavMesh* Navigation::ActiveMesh() {
  if (!Runtime::HasCurrent()) return nullptr;
  NavigationSystem* system = NavigationSystem::Of(Runtime::Current());
  return system ? system->ActiveMesh() : nullptr;
}

std::optional<NavMeshHit> Navigation::SamplePosition(Vector3 point, float maxDistance) {
  const NavMesh* mesh = ActiveMesh();
  return mesh ? mesh->SamplePosition(point, maxDistance) : std::nullopt;
}

NavPath Navigation::CalculatePath(Vector3 from, Vector3 to) {
  const NavMesh* mesh = ActiveMesh();
  return mesh ? mesh->CalculatePath(from, to) : NavPath{};
}

}  // namespace engine
