#pragma once
// What a camera can see, as six planes, for skipping renderers wholly outside its view.
#include <array>

#include "engine/core/Math.h"
#include "engine/core/Vector4.h"

namespace engine::gl {

struct Aabb {
  Vector3 min;
  Vector3 max;

  // The box around `local` after `model`.
  static Aabb Transformed(const Aabb& local, const Matrix4x4& model);
  Vector3 Centre() const { return (min + max) * 0.5f; }
  // 0 inside.
  float DistanceTo(Vector3 point) const;
};

class Frustum {
 public:
  // From projection * view; points inside have clip coordinates within -w..w.
  explicit Frustum(const Matrix4x4& viewProjection);
  bool Intersects(const Aabb& box) const;

 private:
  std::array<Vector4, 6> planes_{};  // xyz the inward normal, w the offset
};

}  // namespace engine::gl
