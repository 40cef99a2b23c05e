/*
 * Describes the box by its checked size, then places that same description by the transform's pose
 * to append its triangles in world space.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/detail/Geometry.h"

namespace engine {

ShapeParams BoxCollider::Shape() const {
  ShapeParams params;
  params.kind = ShapeKind::Box;
  params.center = center;
  params.size = CheckedSize(size, "size");
  return params;
}

void BoxCollider::AppendWorldTriangles(std::vector<Vector3>& out) const {
  detail::AppendBoxTriangles(detail::MakeWorldShape(Shape(), detail::WorldPose(GetTransform())), out);
}

}  // namespace engine
