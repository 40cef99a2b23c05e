#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A triangle surface; front faces wind clockwise seen from outside, and rays hit front faces
// only. Its data is read when the collider is enabled or when the vectors change size or move;
// after editing values in place, switch it off and on. On a moving (non-kinematic) Rigidbody
// the convex hull of its vertices is simulated.
class MeshCollider final : public Collider {
 public:
  std::vector<Vector3> vertices;
  std::vector<int> triangles;  // three vertex indices a triangle

  void AppendWorldTriangles(std::vector<Vector3>& out) const override;
  ShapeParams Shape() const override;
};

}  // namespace engine
