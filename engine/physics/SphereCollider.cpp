/*
 * Describes a sphere whose radius has been through CheckedLength, so -2 counts as 2, and builds
 * its surface triangles from that same description.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/detail/Geometry.h"

namespace engine {

ShapeParams SphereCollider::Shape() const {
  ShapeParams params;
  params.kind = ShapeKind::Sphere;
  params.center = center;
  params.radius = CheckedLength(radius, "radius");
  return params;
}

void SphereCollider::AppendWorldTriangles(std::vector<Vector3>& out) const {
  detail::AppendRoundTriangles(detail::MakeWorldShape(Shape(), detail::WorldPose(GetTransform())), out);
}

}  // namespace engine
