#pragma once
// The vertices of the built-in primitives, in object space, ready for any backend to upload.
// Sizes: Cube 1 m on a side; Sphere 1 m across; Cylinder and Capsule 2 m tall and 1 m across;
// Plane 10 m square facing +Y; Quad 1 m square facing -Z.
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

MeshData BuildPrimitiveMesh(PrimitiveType type);

}  // namespace engine
