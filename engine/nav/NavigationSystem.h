#pragma once
// The navigation service: the mesh of the active scene and the queries game code makes of it.
//
//   InstallNavigation(runtime, options);  // options.cacheFolder = content / "scenes"
//   if (auto hit = Navigation::SamplePosition(point, 2.f)) ...
//
// The mesh is made once the scene's objects exist: when something first asks for it (an agent
// waking in the scene), else on the scene's first frame, so a monster activated minutes later
// never waits for a build. It is read from CACHE/NAME.navmesh when that file names the scene's
// geometry and settings, else built and written there. It is dropped when the scene unloads.
// The headless backend makes no mesh: every query finds nothing.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSource.h"

namespace engine {

class Scene;

struct NavigationOptions {
  // Folder of the NAME.navmesh cache files; none: always built, never written.
  std::optional<std::filesystem::path> cacheFolder;
  NavMeshSettings settings;
  // Layers whose colliders are not part of the walkable geometry (the player, monsters, props).
  int skipLayers = 0;
  // Where a scene's geometry comes from; by default its static colliders.
  std::function<NavMeshSource(Scene&)> collect;
};

enum class NavMeshOrigin { None, Built, Cache };

class NavigationSystem final : public Subsystem {
 public:
  NavigationSystem(Runtime& runtime, NavigationOptions options);
  NavigationSystem(const NavigationSystem&) = delete;
  NavigationSystem& operator=(const NavigationSystem&) = delete;
  static std::unique_ptr<NavigationSystem> MakeHeadless(Runtime& runtime);

  // The active scene's mesh, made on first ask; null while a scene unloads or when the scene
  // has nothing to walk on.
  const NavMesh* ActiveMesh();
  // Changes whenever a mesh is made or dropped, so a path can tell that it belongs to an old one.
  uint64_t Generation() const { return generation_; }
  NavMeshOrigin Origin() const { return origin_; }

  // A scene that nothing asked about yet gets its mesh after its first frame.
  void SceneStarted(Scene& /*scene*/) override { ActiveMesh(); }
  void SceneUnloading(Scene& scene) override;

 private:
  explicit NavigationSystem(Runtime& runtime) : runtime_(runtime) {}

  void MakeMesh(Scene& scene);
  std::optional<std::filesystem::path> CacheFileOf(const Scene& scene) const;

  Runtime& runtime_;
  NavigationOptions options_;
  bool headless_ = true;
  std::optional<NavMesh> mesh_;
  const Scene* madeFor_ = nullptr;  // the scene mesh_ belongs to, even when it has none
  uint64_t generation_ = 0;
  NavMeshOrigin origin_ = NavMeshOrigin::None;
};

NavigationSystem& InstallNavigation(Runtime& runtime, NavigationOptions options = {});

// The current runtime's navigation for game code. Every call is valid without a mesh or an
// installed service: it finds nothing.
class Navigation {
 public:
  static const NavMesh* ActiveMesh();
  static std::optional<NavMeshHit> SamplePosition(Vector3 point, float maxDistance);
  static NavPath CalculatePath(Vector3 from, Vector3 to);
};

}  // namespace engine
