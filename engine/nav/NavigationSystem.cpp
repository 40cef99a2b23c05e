/*
 * Keeps at most one mesh, that of the active scene, and makes it on first demand. ActiveMesh calls
 * MakeMesh when the scene differs from the one last handled; that collects and hashes the
 * geometry, tries the cache file, and otherwise builds and saves. SceneUnloading drops the mesh.
 * Both raise the generation, so a path can tell its mesh has gone.
 */
#include "engine/nav/NavigationSystem.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/SceneGeometry.h"

namespace engine {

namespace {

// A scene name is used as a file name only when it cannot reach outside the cache folder.
bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

NavigationSystem::NavigationSystem(Runtime& runtime, NavigationOptions options)
    : runtime_(runtime), options_(std::move(options)), headless_(false) {
  // Must come before the default collector below, which copies the settings it will hand to every
  // source.
  options_.settings = Validated(options_.settings);
  if (!options_.collect) {
    options_.collect = [skip = options_.skipLayers, settings = options_.settings](Scene& scene) {
      return CollectStaticGeometry(scene, skip, settings);
    };
  }
}

std::unique_ptr<NavigationSystem> NavigationSystem::MakeHeadless(Runtime& runtime) {
  // The one-argument constructor is private, so make_unique cannot call it; it leaves headless_
  // true.
  return std::unique_ptr<NavigationSystem>(new NavigationSystem(runtime));
}

// The pointer refers into mesh_, so it must not be kept past an unload or a change of scene.
const NavMesh* NavigationSystem::ActiveMesh() {
  // Without the unloading test, a query made after SceneUnloading cleared madeFor_ would build a
  // mesh for the scene going away.
  if (headless_ || runtime_.IsUnloadingScene()) return nullptr;
  Scene& scene = runtime_.ActiveScene();
  if (madeFor_ != &scene) MakeMesh(scene);
  return mesh_ ? &*mesh_ : nullptr;
}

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
  // Recorded before any early return, so a scene without geometry, or whose build fails, is tried
  // once and not on every query.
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
    // A stale or damaged file yields nothing here; control falls through to the build, and the
    // save at the end replaces the file.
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
  // The result can be ignored: Save logs its own failure, and the mesh in memory is usable either
  // way.
  if (cacheFile) mesh_->Save(*cacheFile);
}

NavigationSystem& InstallNavigation(Runtime& runtime, NavigationOptions options) {
  return runtime.Install<NavigationSystem>(std::make_unique<NavigationSystem>(runtime, std::move(options)));
}

const NavMesh* Navigation::ActiveMesh() {
  return Runtime::HasCurrent() ? Runtime::Current().Service<NavigationSystem>().ActiveMesh() : nullptr;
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
