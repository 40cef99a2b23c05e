#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// Its radius grows with the largest scale axis, so it stays a sphere.
class SphereCollider final : public Collider {
 public:
  float radius = 0.5f;

  void AppendWorldTriangles(std::vector<Vector3>& out) const override;
  ShapeParams Shape() const override;
};

}  // namespace engine
