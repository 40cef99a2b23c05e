#pragma once
// The Bullet side of a PhysicsWorld. Registration and attachment live in WorldImpl.cpp, the
// fixed step in WorldStep.cpp, casts and the character's sweeps in WorldQueries.cpp.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Contacts.h"
#include "engine/physics/detail/Records.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace engine::detail {

// Narrow phase only for pairs that can matter (a trigger or a dynamic body in them) and only
// when one of them moved, so colliders at rest cost nothing from step to step.
class Dispatcher final : public btCollisionDispatcher {
 public:
  Dispatcher(btCollisionConfiguration* configuration, const uint64_t& step)
      : btCollisionDispatcher(configuration), step_(step) {}
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

 private:
  const uint64_t& step_;
};

struct QueryFilter {
  int layerMask = ~0;
  QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore;
  const Transform* excludeTree = nullptr;  // colliders on it and below it are passed by
};

struct SweepHit {
  float distance = 0.f;
  Vector3 point;
  Vector3 normal;
  const ShapeRecord* part = nullptr;
};

class WorldImpl {
 public:
  explicit WorldImpl(const Runtime& runtime);
  ~WorldImpl();
  WorldImpl(const WorldImpl&) = delete;
  WorldImpl& operator=(const WorldImpl&) = delete;

  // Components of this folder.
  void AddCollider(Collider& collider);
  // Without `notify` nothing is called (a collider torn down without ever being disabled).
  void RemoveCollider(Collider& collider, bool notify);
  void AddRigidbody(Rigidbody& rigidbody);
  void RemoveRigidbody(Rigidbody& rigidbody);
  btRigidBody* DynamicBody(const Rigidbody& rigidbody) const;
  ShapeRecord* Find(const PhysicsHandle& handle) const;

  void Step(float dt);
  void SceneUnloading(Scene& scene) { unloading_ = &scene; }
  Vector3 Gravity() const;
  void SetGravity(Vector3 gravity);

  std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                    const QueryFilter& filter) const;
  std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                     const QueryFilter& filter) const;
  std::optional<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                       const QueryFilter& filter) const;
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius, const QueryFilter& filter) const;
  // Accepted colliders touching or inside the sphere, once each.
  std::vector<const ShapeRecord*> Overlapping(Vector3 center, float radius, const QueryFilter& filter) const;

  // For the character controller: its capsule swept through solid colliders, the push that
  // takes it out of them, and moving it at once.
  std::optional<SweepHit> SweepCharacter(const ShapeRecord& self, Vector3 from, Vector3 direction,
                                         float distance) const;
  // The way out of the deepest overlap with a solid collider, or zero.
  Vector3 Depenetration(const ShapeRecord& self) const;
  // Brings one entry up to date with its collider now, outside the fixed step.
  void SyncNow(ShapeRecord& record);

  // For the contact tracker.
  ShapeRecord* ShapeAt(uint32_t slot) const { return shapes_[slot].record.get(); }
  bool Holds(uint32_t slot, uint32_t generation) const {
    return slot < shapes_.size() && shapes_[slot].record && shapes_[slot].generation == generation;
  }
  // The collider behind a Bullet object, or behind one child of a dynamic body's compound.
  ShapeRecord* PartOf(const btCollisionObject* object, int childIndex) const;
  Vector3 VelocityOf(const ShapeRecord& record) const;
  // Calls to objects of a scene being unloaded, or made while the game quits, are dropped.
  bool Silenced(const GameObject& object) const {
    return runtime_.IsQuitting() || (runtime_.IsUnloadingScene() && object.GetScene() == unloading_);
  }

 private:
  template <class Record>
  struct Slot {
    std::unique_ptr<Record> record;
    uint32_t generation = 0;
  };
  template <class Record>
  static uint32_t Claim(std::vector<Slot<Record>>& slots, std::vector<uint32_t>& free);

  // WorldImpl.cpp
  BodyRecord* FindBody(const PhysicsHandle& handle) const;
  BodyRecord* LiveBodyFor(const Collider& collider) const;
  Role RoleFor(const ShapeRecord& record) const;
  void Reattach(ShapeRecord& record);
  void Rebuild(ShapeRecord& record, const Pose& pose, const ShapeParams& params);
  void Insert(ShapeRecord& record);
  void Withdraw(ShapeRecord& record);
  void AddOwnObject(ShapeRecord& record);
  void RebuildBody(BodyRecord& body);
  void MakeDynamic(BodyRecord& body, bool dynamic);
  // Takes up changed rigidbody fields.
  void ApplySettings(BodyRecord& body);
  BodySettings ReadSettings(BodyRecord& body) const;
  void MarkMoved(ShapeRecord& record);

  // WorldStep.cpp
  void SyncBodies();
  void SyncShape(ShapeRecord& record);
  void SyncChild(ShapeRecord& record, const Pose& pose);
  void Place(ShapeRecord& record, const Pose& pose);
  void WriteBack();
  void RefreshChildren(BodyRecord& body);

  // WorldQueries.cpp
  template <class Visit>
  void ForEachPart(const btCollisionObject* object, Visit visit) const;
  bool Accepts(const ShapeRecord& record, const QueryFilter& filter) const;
  // Accepted colliders whose bounds, widened by halfExtents, the segment crosses.
  template <class Visit>
  void ForEachRayPart(Vector3 from, Vector3 to, Vector3 halfExtents, const QueryFilter& filter, Visit visit) const;
  std::optional<RayEntry> IntersectRay(const ShapeRecord& record, Vector3 origin, Vector3 direction,
                                       float maxDistance) const;
  std::optional<SweepHit> Sweep(const btConvexShape& shape, Vector3 from, Vector3 direction, float distance,
                                const QueryFilter& filter, const std::vector<const ShapeRecord*>& skip,
                                bool opposingOnly) const;

  const Runtime& runtime_;
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<Dispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;

  std::vector<Slot<ShapeRecord>> shapes_;
  std::vector<uint32_t> freeShapes_;
  std::vector<Slot<BodyRecord>> bodies_;
  std::vector<uint32_t> freeBodies_;
  int dynamicCount_ = 0;
  uint64_t step_ = 0;
  bool inStep_ = false;
  ContactTracker contacts_{*this};
  const Scene* unloading_ = nullptr;
};

}  // namespace engine::detail
