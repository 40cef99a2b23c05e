/*
 * Describes the mesh by pointer, so the params are valid only while this component lives; the
 * counts are copies, which lets a saved ShapeParams compare unequal after a resize.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/detail/Geometry.h"

namespace engine {

ShapeParams MeshCollider::Shape() const {
  ShapeParams params;
  params.kind = ShapeKind::Mesh;
  params.center = center;
  params.vertices = &vertices;
  params.triangles = &triangles;
  params.vertexCount = vertices.size();
  params.triangleCount = triangles.size();
  return params;
}

void MeshCollider::AppendWorldTriangles(std::vector<Vector3>& out) const {
  detail::AppendMeshTriangles(detail::MakeWorldShape(Shape(), detail::WorldPose(GetTransform())), out);
}

}  // namespace engine
