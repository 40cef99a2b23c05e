#pragma once
// The vertices of the built-in primitives, in object space, ready for any backend to upload.
// Sizes: Cube 1 m on a side; Sphere 1 m across; Cylinder and Capsule 2 m tall and 1 m across;
// Plane 10 m square facing +Y; Quad 1 m square facing -Z. Triangles wind clockwise seen from
// their front, as left-handed space draws them.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"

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
};

MeshData BuildPrimitiveMesh(PrimitiveType type);

}  // namespace engine
