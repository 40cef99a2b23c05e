#pragma once
// The world's entries: one per live collider and one per live rigidbody. Bullet objects point
// back at them through their user pointer (and user index, which says which kind it is).
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/detail/BulletShapes.h"
#include "engine/physics/detail/Geometry.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

enum class Role : uint8_t {
  Static,     // its own fixed object, moved only when its transform is
  Trigger,    // its own fixed object that nothing bounces off, on a body or not
  Kinematic,  // its own object on a kinematic rigidbody: pushes dynamic bodies
  Character,  // a character controller's capsule
  Child,      // part of a dynamic rigidbody's compound shape
};

inline constexpr int kShapeTag = 1;
inline constexpr int kBodyTag = 2;

struct BodyRecord;

struct ShapeRecord {
  Collider* collider = nullptr;
  uint32_t slot = 0;
  uint32_t generation = 0;  // of its slot: while they match, the collider is registered, so alive
  bool character = false;
  Role role = Role::Static;
  BodyRecord* body = nullptr;  // the live rigidbody it belongs to
  int childIndex = -1;         // in the body's compound, while a Child

  // What the world was last built from.
  Pose pose;
  Pose relative;  // Child: pose in the rigidbody's transform space
  uint64_t chain = 0;
  ShapeParams params;
  WorldShape world;  // kept current for Children as their body moves

  std::unique_ptr<MeshData> mesh;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btRigidBody> object;  // every role but Child

  uint64_t movedStep = 0;
  bool dirty = true;  // changed since the last step: counts as moved in the next one
  int pairCount = 0;

  bool IsTrigger() const { return role == Role::Trigger; }
};

struct BodySettings {
  float mass = 1.f;
  float drag = 0.f;
  float angularDrag = 0.f;
  bool useGravity = true;
  bool isKinematic = false;
  bool freezeRotation = false;

  bool operator==(const BodySettings&) const = default;
};

struct BodyRecord {
  Rigidbody* rigidbody = nullptr;
  uint32_t slot = 0;
  BodySettings applied;
  std::vector<ShapeRecord*> members;   // every collider attached to it
  std::vector<ShapeRecord*> children;  // the members in its compound, by child index
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;  // dynamic bodies only
  Pose pose;                          // of the rigidbody's transform, as last synced or written back
  Vector3 preStepVelocity;
  uint64_t movedStep = 0;

  bool IsDynamic() const { return body != nullptr; }
};

}  // namespace engine::detail
