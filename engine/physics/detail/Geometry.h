#pragma once
// Shape math that needs no physics library: world poses, shapes placed in the world, their
// bounds, inside tests, exact ray entry tests and surface triangles.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Collider.h"

namespace engine {
class Transform;
}

namespace engine::detail {

struct Pose {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale = Vector3::One();
};

// One walk up the parents. `chain`, when given, gets a value that changes when the parents do.
Pose WorldPose(const Transform& transform, uint64_t* chain = nullptr);
// The pose in `ancestor`'s own space (before its scale); the identity for the ancestor itself.
Pose RelativePose(const Transform& transform, const Transform& ancestor);
// Bit-for-bit, so slow creeping motion still counts as motion. Inline: asked of every collider
// every fixed step.
inline bool SameVector(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
inline bool SamePlace(const Pose& a, const Pose& b) {
  return SameVector(a.position, b.position) && a.rotation.x == b.rotation.x && a.rotation.y == b.rotation.y &&
         a.rotation.z == b.rotation.z && a.rotation.w == b.rotation.w;
}
bool IsFinite(const Pose& pose);

// A collider's shape in the world, scale applied.
struct WorldShape {
  ShapeKind kind = ShapeKind::Box;
  Vector3 center;
  Quaternion rotation;
  Vector3 halfExtents;             // box
  float radius = 0.f;              // sphere, capsule
  float halfSegment = 0.f;         // capsule: from the centre to each end sphere's centre
  int axis = 1;                    // capsule
  Vector3 scale = Vector3::One();  // mesh: applied to each vertex before the rotation
  const std::vector<Vector3>* vertices = nullptr;
  const std::vector<int>* triangles = nullptr;

  Vector3 AxisDirection() const;
  Vector3 MeshPoint(Vector3 local) const { return center + rotation * Vector3::Scale(scale, local); }
};

WorldShape MakeWorldShape(const ShapeParams& params, const Pose& pose);
Bounds BoundsOf(const WorldShape& shape);
// Meshes are surfaces and contain nothing.
bool Contains(const WorldShape& shape, Vector3 point);

struct RayEntry {
  float distance = 0.f;
  Vector3 normal;
};
// Where a ray (unit direction) first enters a box, sphere or capsule within maxDistance;
// nothing when it starts inside.
std::optional<RayEntry> IntersectPrimitive(const WorldShape& shape, Vector3 origin, Vector3 direction,
                                           float maxDistance);
// Front faces only (Cross(b - a, c - a) facing the ray); `flipped` for mirrored meshes.
std::optional<float> IntersectFrontFace(Vector3 origin, Vector3 direction, Vector3 a, Vector3 b, Vector3 c,
                                        bool flipped);
// Calls `visit(a, b, c)` for each triangle whose three indices are in range.
template <class Visit>
void ForEachTriangle(const std::vector<Vector3>& vertices, const std::vector<int>& triangles, Visit visit) {
  const auto count = static_cast<int>(vertices.size());
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const int ia = triangles[i];
    const int ib = triangles[i + 1];
    const int ic = triangles[i + 2];
    if (ia < 0 || ib < 0 || ic < 0 || ia >= count || ib >= count || ic >= count) continue;
    visit(vertices[static_cast<size_t>(ia)], vertices[static_cast<size_t>(ib)], vertices[static_cast<size_t>(ic)]);
  }
}

void AppendBoxTriangles(const WorldShape& box, std::vector<Vector3>& out);
// Spheres and capsules.
void AppendRoundTriangles(const WorldShape& round, std::vector<Vector3>& out);
void AppendMeshTriangles(const WorldShape& mesh, std::vector<Vector3>& out);

}  // namespace engine::detail
