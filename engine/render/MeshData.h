#pragma once
// Vertices in object space, ready for any backend to upload. Triangles wind clockwise seen from
// their front, as left-handed space draws them.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct MeshVertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;  // v up
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  // three a triangle
  Vector3 boundsMin;
  Vector3 boundsMax;

  // Sets the bounds around the vertices (zero when there are none).
  void FitBounds() {
    boundsMin = boundsMax = vertices.empty() ? Vector3{} : vertices.front().position;
    for (const MeshVertex& v : vertices) {
      boundsMin = Vector3::Min(boundsMin, v.position);
      boundsMax = Vector3::Max(boundsMax, v.position);
    }
  }
};

}  // namespace engine
