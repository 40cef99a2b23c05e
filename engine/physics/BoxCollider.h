/*
 * A box collider whose full edge lengths, one unit each by default, can be set directly.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  Vector3 size = Vector3::One();

  void AppendWorldTriangles(std::vector<Vector3>& out) const override;
  ShapeParams Shape() const override;
};

}  // namespace engine
