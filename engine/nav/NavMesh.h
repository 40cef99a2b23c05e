#pragma once
// A walkable surface built from level geometry, and the queries agents make of it.
//
//   auto mesh = NavMesh::Build(source);
//   if (auto hit = mesh->SamplePosition(heart, 2.f)) path = mesh->CalculatePath(feet, hit->position);
//
// Points are sampled downward first: a point above a floor (a player's heart) finds that floor,
// not the storey above, even when the storey above is nearer. Queries reuse scratch space, so a
// mesh is used from one thread at a time.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshSource.h"

namespace engine {

struct NavMeshHit {
  Vector3 position;      // on the mesh
  float distance = 0.f;  // from the point asked about
};

enum class NavPathStatus {
  Complete,  // ends at the destination
  Partial,   // the destination cannot be reached; ends as near to it as the mesh allows
  Invalid,   // no path: an end is off the mesh
};

struct NavPath {
  NavPathStatus status = NavPathStatus::Invalid;
  std::vector<Vector3> corners;  // start, turning points, end; empty when invalid

  float Length() const;
};

class NavMesh {
 public:
  NavMesh(NavMesh&&) noexcept;
  NavMesh& operator=(NavMesh&&) noexcept;
  ~NavMesh();

  // Nothing (logged) when the source has no walkable surface or Recast fails. Bad triangles
  // (non-finite corners, a dangling last one) are logged and left out.
  static std::optional<NavMesh> Build(const NavMeshSource& source);

  // A cached build, trusted only when it is whole and names `expectedHash`; otherwise nothing,
  // with the reason logged.
  static std::optional<NavMesh> Load(const std::filesystem::path& file, uint64_t expectedHash);
  // The same from the bytes of a cache file; `what` names them in the log.
  static std::optional<NavMesh> FromCacheBytes(std::span<const std::byte> bytes, uint64_t expectedHash,
                                               std::string_view what);
  // Written whole to a temporary file and renamed over the old one. False (logged) on failure.
  bool Save(const std::filesystem::path& file) const;

  // The nearest point of the mesh within maxDistance. The surface at or below the point (up to
  // one climb above it) wins over a nearer one overhead.
  std::optional<NavMeshHit> SamplePosition(Vector3 point, float maxDistance) const;
  // The shortest path between the mesh points nearest to `from` and `to`.
  NavPath CalculatePath(Vector3 from, Vector3 to) const;
  // Where a walker at `from` heading for `to` ends up when it is kept on the surface: it slides
  // along walls and follows the floor's height. Nothing when `from` is off the mesh.
  std::optional<Vector3> MoveAlongSurface(Vector3 from, Vector3 to) const;

  const NavMeshSettings& Settings() const;
  uint64_t SourceHash() const;
  int TileCount() const;
  int PolygonCount() const;

  struct Impl;

 private:
  explicit NavMesh(std::unique_ptr<Impl> impl);

  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
