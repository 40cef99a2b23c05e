/*
 * Fingerprints the input of a mesh build and repairs its settings. Hash chains one running FNV-1a
 * value through the build version, Detour's mesh version, the settings and the triangles; a cache
 * file is accepted only while its stored hash equals this one. NavigationSystem runs Validated
 * before geometry is collected, so its default collector hashes and builds with the repaired
 * values.
 */
#include "engine/nav/NavMeshSource.h"

#include <cmath>
#include <string_view>

#include "engine/core/Report.h"
#include "engine/nav/detail/NavMeshImpl.h"

namespace engine {

uint64_t Fnv1a(std::span<const std::byte> bytes, uint64_t hash) {
  for (std::byte b : bytes) {
    hash ^= static_cast<uint64_t>(b);
    hash *= 0x100000001b3ull;
  }
  return hash;
}

namespace {

// Hashes the object's bytes in memory, so T must have no padding; the callers pass only integers
// and floats.
template <class T>
uint64_t HashValue(const T& value, uint64_t hash) {
  return Fnv1a(std::as_bytes(std::span(&value, 1)), hash);
}

// Keeps `value` when `valid`, else logs and falls back.
template <class T>
void Check(T& value, bool valid, T fallback, std::string_view name) {
  if (valid) return;
  Report("navigation").Error("{} {} is out of range; using {}", name, value, fallback);
  value = fallback;
}

bool PositiveFinite(float v) { return std::isfinite(v) && v > 0.f; }

}  // namespace

uint64_t NavMeshSource::Hash() const {
  uint64_t hash = HashValue(kBuildVersion, kFnvOffset);
  hash = HashValue(static_cast<uint32_t>(DT_NAVMESH_VERSION), hash);
  const NavMeshSettings& s = settings;
  // The order is part of the hash: swapping two fields would make existing cache files mismatch
  // and be rebuilt.
  for (float f : {s.agentRadius, s.agentHeight, s.maxClimb, s.maxSlope, s.cellSize, s.cellHeight})
    hash = HashValue(f, hash);
  hash = HashValue(s.tileSize, hash);
  hash = HashValue(static_cast<uint64_t>(triangles.size()), hash);
  // Triangle order counts too: the same triangles collected in another sequence give another hash.
  return Fnv1a(std::as_bytes(std::span(triangles)), hash);
}

NavMeshSettings Validated(const NavMeshSettings& settings) {
  const NavMeshSettings defaults;
  NavMeshSettings s = settings;
  Check(s.agentRadius, std::isfinite(s.agentRadius) && s.agentRadius >= 0.f, defaults.agentRadius, "agent radius");
  Check(s.agentHeight, PositiveFinite(s.agentHeight), defaults.agentHeight, "agent height");
  Check(s.maxClimb, std::isfinite(s.maxClimb) && s.maxClimb >= 0.f, defaults.maxClimb, "max climb");
  Check(s.maxSlope, std::isfinite(s.maxSlope) && s.maxSlope >= 0.f && s.maxSlope < 90.f, defaults.maxSlope,
        "max slope");
  Check(s.cellSize, PositiveFinite(s.cellSize), defaults.cellSize, "cell size");
  Check(s.cellHeight, PositiveFinite(s.cellHeight), defaults.cellHeight, "cell height");
  // Both ends are allowed: 16 and 4096 stay, while 15 or 4097 becomes the default 512, not the
  // nearest limit.
  Check(s.tileSize, s.tileSize >= 16 && s.tileSize <= 4096, defaults.tileSize, "tile size");
  return s;
}

}  // namespace engine
