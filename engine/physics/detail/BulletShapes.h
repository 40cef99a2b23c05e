#pragma once
// Conversions between our types and Bullet's, and the Bullet shapes made from world shapes.
#include <btBulletCollisionCommon.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/detail/Geometry.h"

namespace engine::detail {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform ToBt(Vector3 position, Quaternion rotation) { return btTransform(ToBt(rotation), ToBt(position)); }

// A mesh's usable triangles and the tree over them, in the mesh's own space, unscaled.
struct MeshData {
  std::unique_ptr<btTriangleMesh> triangles;
  std::unique_ptr<btBvhTriangleMeshShape> tree;
};

// Nothing when no triangle is usable; `problem` says what was left out, if anything.
std::unique_ptr<MeshData> CookMesh(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                                   std::string& problem);

// A shape centred on the world shape's centre and turned with it. Meshes need their cooked
// data; `hull` makes a mesh convex, as a body the simulation moves must be.
std::unique_ptr<btCollisionShape> MakeShape(const WorldShape& shape, const MeshData* mesh, bool hull);

}  // namespace engine::detail
