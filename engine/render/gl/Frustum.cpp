/*
 * Puts boxes around transformed meshes and tests them against the six planes of a camera's view.
 * Both steps err towards keeping: the new box can be larger than the shape, and a box near a
 * corner of the view can pass all six planes while outside it.
 */
#include "engine/render/gl/Frustum.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {

Aabb Aabb::Transformed(const Aabb& local, const Matrix4x4& model) {
  // The box around a transformed box: centre moved, half sizes summed over the absolute axes.
  const Vector3 centre = model.MultiplyPoint(local.Centre());
  const Vector3 half = (local.max - local.min) * 0.5f;
  Vector3 extent;
  for (int row = 0; row < 3; ++row) {
    // The matrix is stored by columns. Absolute values stop opposite signs from cancelling: half
    // sizes (1, 1, 0) turned 45 degrees about z give x = 0.707 + 0.707 = 1.414.
    const float e = std::abs(model.m[0 * 4 + row]) * half.x + std::abs(model.m[1 * 4 + row]) * half.y +
                    std::abs(model.m[2 * 4 + row]) * half.z;
    (row == 0 ? extent.x : row == 1 ? extent.y : extent.z) = e;
  }
  return {centre - extent, centre + extent};
}

float Aabb::DistanceTo(Vector3 point) const {
  // Clamping the point to the box gives the nearest point of the box, which is the point itself
  // when inside.
  const Vector3 nearest = Vector3::Min(Vector3::Max(point, min), max);
  return Vector3::Distance(point, nearest);
}

Frustum::Frustum(const Matrix4x4& vp) {
  auto row = [&](int r) { return Vector4{vp.m[0 * 4 + r], vp.m[1 * 4 + r], vp.m[2 * 4 + r], vp.m[3 * 4 + r]}; };
  const Vector4 x = row(0), y = row(1), z = row(2), w = row(3);
  // Clip x within -w..w means w + x >= 0 and w - x >= 0, and likewise for y and z. The planes are
  // not normalised, so only the sign of a result has meaning, not its size as a distance.
  planes_ = {w + x, w - x, w + y, w - y, w + z, w - z};
}

bool Frustum::Intersects(const Aabb& box) const {
  for (const Vector4& p : planes_) {
    // The corner farthest along the plane's normal.
    const Vector3 corner{p.x >= 0.f ? box.max.x : box.min.x, p.y >= 0.f ? box.max.y : box.min.y,
                         p.z >= 0.f ? box.max.z : box.min.z};
    if (p.x * corner.x + p.y * corner.y + p.z * corner.z + p.w < 0.f) return false;
  }
  return true;
}

}  // namespace engine::gl
