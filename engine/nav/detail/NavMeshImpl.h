#pragma once
// Inside engine/nav only: the Detour objects behind a NavMesh.
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/nav/NavMesh.h"
#include "engine/nav/detail/PortalGraph.h"

namespace engine {

struct DetourMeshDeleter {
  void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
struct DetourQueryDeleter {
  void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};
using DetourMesh = std::unique_ptr<dtNavMesh, DetourMeshDeleter>;
using DetourQuery = std::unique_ptr<dtNavMeshQuery, DetourQueryDeleter>;

// Every polygon carries this flag; the default filter walks them all.
inline constexpr unsigned short kWalkFlag = 1;

// Bump whenever the build makes a different mesh from the same source: it is part of the hash
// that cached builds are checked against.
inline constexpr uint32_t kBuildVersion = 1;

// 64-bit FNV-1a, continuing from `hash`.
inline constexpr uint64_t kFnvOffset = 0xcbf29ce484222325ull;
uint64_t Fnv1a(std::span<const std::byte> bytes, uint64_t hash = kFnvOffset);

struct NavMesh::Impl {
  DetourMesh mesh;
  DetourQuery query;
  std::optional<PortalGraph> graph;  // paths are searched here; Detour straightens them
  dtQueryFilter filter;
  NavMeshSettings settings;
  uint64_t sourceHash = 0;

  // Wraps a mesh whose tiles are all added; nothing (logged) when no query can be made on it.
  static std::unique_ptr<Impl> Make(DetourMesh mesh, const NavMeshSettings& settings, uint64_t sourceHash);

  struct Nearest {
    dtPolyRef ref = 0;
    Vector3 position;
    float distance = 0.f;
  };
  std::optional<Nearest> FindNearest(Vector3 point, float maxDistance) const;
};

// An empty mesh for up to `tileCount` tiles of `tileWidth` by `tileDepth` metres laid from
// `origin`; nothing (logged) when that many tiles cannot be addressed.
DetourMesh MakeTiledMesh(const float origin[3], float tileWidth, float tileDepth, int tileCount);

}  // namespace engine
