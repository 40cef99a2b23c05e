/*
 * Describes a capsule by its checked radius, height and axis, and builds its world triangles from
 * that same description.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/detail/Geometry.h"

namespace engine {

ShapeParams CapsuleCollider::Shape() const {
  ShapeParams params;
  params.kind = ShapeKind::Capsule;
  params.center = center;
  params.radius = CheckedLength(radius, "radius");
  params.height = CheckedLength(height, "height");
  params.direction = direction;
  // Only the returned copy is corrected; the field keeps its value, so every later call reports it
  // again.
  if (direction < 0 || direction > 2) {
    ReportBadField("direction (it must be 0, 1 or 2)", "1, along Y");
    params.direction = 1;
  }
  return params;
}

void CapsuleCollider::AppendWorldTriangles(std::vector<Vector3>& out) const {
  detail::AppendRoundTriangles(detail::MakeWorldShape(Shape(), detail::WorldPose(GetTransform())), out);
}

}  // namespace engine
