/*
 * Builds Bullet shapes from world shapes. A mesh takes two steps: CookMesh gathers the usable
 * triangles and a tree over them, unscaled, and MakeShape wraps that tree with a scale or builds a
 * hull. The wrapper only points at the tree, and the tree at the triangles, so the MeshData must
 * outlive it.
 */
#include "engine/physics/detail/BulletShapes.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine::detail {

namespace {

// Bullet keeps a margin inside boxes; a margin larger than the box would turn it inside out.
constexpr float kBoxMargin = 0.04f;
// A hull's margin lies outside it, so it is kept small.
constexpr float kHullMargin = 0.01f;

std::unique_ptr<btCollisionShape> MakeCapsule(const WorldShape& shape) {
  // Bullet counts only the straight part between the cap centres: a radius of 0.5 and a
  // halfSegment of 0.5 give 1 here, 2 end to end.
  const float between = 2.f * shape.halfSegment;
  switch (shape.axis) {
    case 0:
      return std::make_unique<btCapsuleShapeX>(shape.radius, between);
    case 2:
      return std::make_unique<btCapsuleShapeZ>(shape.radius, between);
    default:
      return std::make_unique<btCapsuleShape>(shape.radius, between);
  }
}

std::unique_ptr<btCollisionShape> MakeHull(const WorldShape& shape) {
  auto hull = std::make_unique<btConvexHullShape>();
  // The false puts off recomputing the bounds at every point; the call after the loop does it
  // once.
  for (Vector3 v : *shape.vertices) hull->addPoint(ToBt(Vector3::Scale(shape.scale, v)), false);
  hull->recalcLocalAabb();
  hull->setMargin(kHullMargin);
  return hull;
}

}  // namespace

std::unique_ptr<MeshData> CookMesh(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                                   std::string& problem) {
  auto data = std::make_unique<MeshData>();
  data->triangles = std::make_unique<btTriangleMesh>();
  int used = 0;
  ForEachTriangle(vertices, triangles, [&](Vector3 a, Vector3 b, Vector3 c) {
    data->triangles->addTriangle(ToBt(a), ToBt(b), ToBt(c));
    ++used;
  });
  const auto listed = static_cast<int>(triangles.size() / 3);
  if (triangles.size() % 3 != 0)
    problem = fmt::format("triangle list of {} indices (not a multiple of 3)", triangles.size());
  else if (used < listed)
    problem = fmt::format("triangle list ({} of {} triangles use vertices that do not exist)", listed - used, listed);
  if (used == 0) return nullptr;
  // The tree is built in this constructor, so every triangle must have been added by now.
  data->tree = std::make_unique<btBvhTriangleMeshShape>(data->triangles.get(), true);
  return data;
}

std::unique_ptr<btCollisionShape> MakeShape(const WorldShape& shape, const MeshData* mesh, bool hull) {
  switch (shape.kind) {
    case ShapeKind::Box: {
      auto box = std::make_unique<btBoxShape>(ToBt(shape.halfExtents));
      const Vector3 h = shape.halfExtents;
      // The thinnest side decides: half extents of (1, 1, 0.02) give a margin of 0.01, while (1,
      // 1, 1) keeps 0.04.
      box->setMargin(std::min(kBoxMargin, 0.5f * std::min({h.x, h.y, h.z})));
      return box;
    }
    case ShapeKind::Sphere:
      return std::make_unique<btSphereShape>(shape.radius);
    case ShapeKind::Capsule:
      return MakeCapsule(shape);
    case ShapeKind::Mesh:
      // A hull needs the cooked data too, though it reads only the vertices: a mesh without usable
      // triangles gets no shape either way.
      if (!mesh) return nullptr;
      if (hull) return MakeHull(shape);
      return std::make_unique<btScaledBvhTriangleMeshShape>(mesh->tree.get(), ToBt(shape.scale));
  }
  return nullptr;
}

}  // namespace engine::detail
