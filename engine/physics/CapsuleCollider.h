#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.f;  // end to end; never less than the diameter
  int direction = 1;   // 0 X, 1 Y, 2 Z

  void AppendWorldTriangles(std::vector<Vector3>& out) const override;
  ShapeParams Shape() const override;
};

}  // namespace engine
