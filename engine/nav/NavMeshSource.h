#pragma once
// What a navigation mesh is built from: world triangles and the agent it is built for.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The walking agent the mesh is made for, and the voxel grid it is made at.
struct NavMeshSettings {
  float agentRadius = 0.4f;  // m; the mesh keeps this far from walls and ledges
  float agentHeight = 1.8f;  // m; lower gaps are not walkable
  float maxClimb = 0.4f;     // m; the highest step walked up or down
  float maxSlope = 45.f;     // degrees from flat
  float cellSize = 0.2f;     // m; horizontal voxel size
  float cellHeight = 0.05f;  // m; vertical voxel size; surfaces read up to this much high
  int tileSize = 512;        // cells along a side of a tile; a level smaller than that is one tile

  bool operator==(const NavMeshSettings&) const = default;
};

struct NavMeshSource {
  // Three corners a triangle, in either winding; a triangle is walkable when it is flatter than
  // maxSlope, whichever way it faces.
  std::vector<Vector3> triangles;
  NavMeshSettings settings;

  // Names the geometry and settings (and the mesh format), so a cached build can be checked
  // against what it would be built from now.
  uint64_t Hash() const;
};

// Out-of-range or non-finite settings are logged and replaced by the defaults.
NavMeshSettings Validated(const NavMeshSettings& settings);

}  // namespace engine
