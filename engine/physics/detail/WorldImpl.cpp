/*
 * Keeps a Bullet world matched to the registered colliders and rigidbodies. Each one gets a record
 * in a slot table, reached through a handle whose generation must match the slot's. A changed
 * collider is taken out of Bullet, given a new shape and put back, either as an object of its own
 * or as a child in its rigidbody's compound. Adding, removing or switching a rigidbody sends its
 * colliders through that same path, because their role depends on it. Bullet holds plain pointers
 * to what the records own, so objects leave its world before they are freed.
 */
#include "engine/physics/detail/WorldImpl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

namespace {

// Broadphase groups: resting solid colliders never need testing against each other.
constexpr int kStaticGroup = 1;
// Each group is one bit, so a mask can name several. Bullet pairs two objects when each one's
// group is in the other's mask.
constexpr int kTriggerGroup = 2;
constexpr int kMovingGroup = 4;
constexpr int kAllGroups = kStaticGroup | kTriggerGroup | kMovingGroup;

// Bullet damps by a fraction a second; drag is a rate, so v = v0 * exp(-drag * t).
float ToDamping(float drag) { return std::clamp(1.f - std::exp(-drag), 0.f, 1.f); }

// Negative, NaN and infinite values all become 0, without a report.
float NonNegative(float value) { return std::isfinite(value) ? std::max(value, 0.f) : 0.f; }

struct PairNeeds {
  bool trigger = false;
  bool dynamic = false;
  bool moved = false;
};

// The user index tells which record type the user pointer holds, so it must be checked before the
// cast. An object with neither tag asks for nothing.
PairNeeds NeedsOf(const btCollisionObject* object, uint64_t step) {
  if (object->getUserIndex() == kShapeTag) {
    const auto* record = static_cast<const ShapeRecord*>(object->getUserPointer());
    return {record->IsTrigger(), false, record->movedStep == step};
  }
  if (object->getUserIndex() == kBodyTag) {
    const auto* body = static_cast<const BodyRecord*>(object->getUserPointer());
    // An awake body may move in any step. A sleeping one counts just in the step that stamped it.
    return {false, true, object->isActive() || body->movedStep == step};
  }
  return {};
}

// Bullet's pools start at 4,096 contacts and pair algorithms, several megabytes written at
// start-up; a level touches a few hundred, and past the pool Bullet allocates as it goes.
std::unique_ptr<btDefaultCollisionConfiguration> MakeConfiguration() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 512;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return std::make_unique<btDefaultCollisionConfiguration>(info);
}

}  // namespace

bool Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  const PairNeeds na = NeedsOf(a, step_);
  const PairNeeds nb = NeedsOf(b, step_);
  // At least one side must be a trigger or a dynamic body. A kinematic object or character against
  // a fixed collider, or against another of its kind, is turned down here even though the
  // broadphase masks let the pair through.
  if (!(na.trigger || nb.trigger || na.dynamic || nb.dynamic)) return false;
  // An untouched pair keeps last step's contacts, which are still right.
  return na.moved || nb.moved;
}

// Bullet's world keeps plain pointers to the dispatcher, broadphase, solver and configuration, so
// they must exist before it and outlive it.
WorldImpl::WorldImpl(const Runtime& runtime)
    : runtime_(runtime),
      configuration_(MakeConfiguration()),
      dispatcher_(std::make_unique<Dispatcher>(configuration_.get(), step_)),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
  world_->setGravity(btVector3(0.f, -9.81f, 0.f));
  // Only what moved gets new bounds; the world tells Bullet about every move itself.
  world_->setForceUpdateAllAabbs(false);
}

WorldImpl::~WorldImpl() {
  for (auto& slot : shapes_) {
    if (!slot.record) continue;
    if (slot.record->object) world_->removeRigidBody(slot.record->object.get());
    // The collider may outlive this world; an empty handle stops it from naming a world that is
    // gone.
    slot.record->collider->handle_ = {};
  }
  for (auto& slot : bodies_) {
    if (!slot.record) continue;
    if (slot.record->body) world_->removeRigidBody(slot.record->body.get());
    slot.record->rigidbody->handle_ = {};
  }
  // The records own the Bullet objects, so they go after the loops above have taken every object
  // out of the world.
  shapes_.clear();
  bodies_.clear();
}

// Hands out the most recently freed slot, or grows the table. Growing moves the slots, but the
// records sit behind unique pointers, so record addresses held elsewhere stay good.
template <class Record>
uint32_t WorldImpl::Claim(std::vector<Slot<Record>>& slots, std::vector<uint32_t>& free) {
  if (free.empty()) {
    slots.emplace_back();
    return static_cast<uint32_t>(slots.size() - 1);
  }
  const uint32_t slot = free.back();
  free.pop_back();
  return slot;
}

// A handle from another world, past the table or of an older generation finds nothing. If a
// collider leaves slot 3 at generation 5, the slot moves to 6, and a copy of the old handle can't
// reach the slot's next owner.
ShapeRecord* WorldImpl::Find(const PhysicsHandle& handle) const {
  if (handle.world != this || handle.slot >= shapes_.size()) return nullptr;
  const auto& slot = shapes_[handle.slot];
  return slot.generation == handle.generation ? slot.record.get() : nullptr;
}

BodyRecord* WorldImpl::FindBody(const PhysicsHandle& handle) const {
  if (handle.world != this || handle.slot >= bodies_.size()) return nullptr;
  const auto& slot = bodies_[handle.slot];
  return slot.generation == handle.generation ? slot.record.get() : nullptr;
}

// Null for a kinematic rigidbody as well as for one that isn't registered.
btRigidBody* WorldImpl::DynamicBody(const Rigidbody& rigidbody) const {
  const BodyRecord* body = FindBody(rigidbody.handle_);
  return body ? body->body.get() : nullptr;
}

// Looks on the collider's own object first and then up the parents, so the nearest registered
// rigidbody wins. Unregistered ones are passed over and the walk goes on.
BodyRecord* WorldImpl::LiveBodyFor(const Collider& collider) const {
  for (const Transform* t = &collider.GetTransform(); t; t = t->Parent())
    for (Rigidbody* rigidbody : t->GetGameObject().GetComponents<Rigidbody>())
      if (BodyRecord* body = FindBody(rigidbody->handle_)) return body;
  return nullptr;
}

// The order decides: a character stays solid even with isTrigger set, and a trigger keeps its own
// object even on a dynamic body, since compound children share the body's solid response.
// `record.body` has to be current before this is asked.
Role WorldImpl::RoleFor(const ShapeRecord& record) const {
  if (record.character) return Role::Character;
  if (record.collider->isTrigger) return Role::Trigger;
  if (record.body) return record.body->IsDynamic() ? Role::Child : Role::Kinematic;
  return Role::Static;
}

// The dispatcher looks for the number of the step being run. A change made between steps has no
// such number yet, so the flag carries it over.
void WorldImpl::MarkMoved(ShapeRecord& record) {
  if (inStep_) {
    record.movedStep = step_;
  } else {
    record.dirty = true;
  }
}

// --- Colliders --------------------------------------------------------------------------

void WorldImpl::AddCollider(Collider& collider) {
  if (collider.handle_.IsSet()) return;
  const uint32_t slot = Claim(shapes_, freeShapes_);
  shapes_[slot].record = std::make_unique<ShapeRecord>();
  ShapeRecord& record = *shapes_[slot].record;
  record.collider = &collider;
  record.slot = slot;
  record.generation = shapes_[slot].generation;
  record.character = dynamic_cast<const CharacterController*>(&collider) != nullptr;
  collider.handle_ = {this, slot, shapes_[slot].generation};
  if (collider.isTrigger && record.character)
    collider.ReportBadField("isTrigger (a character controller is always solid)", "a solid capsule");
  if (!record.character) record.body = LiveBodyFor(collider);
  // The record joins the members before Rebuild, because a Child enters the compound through
  // RebuildBody, which walks that list.
  if (record.body) record.body->members.push_back(&record);
  const Pose pose = WorldPose(collider.GetTransform(), &record.chain);
  Rebuild(record, pose, collider.Shape());
}

void WorldImpl::RemoveCollider(Collider& collider, bool notify) {
  ShapeRecord* record = Find(collider.handle_);
  if (!record) return;
  // The pairs are dropped even when `notify` is false; just the calls are left out. Forget needs
  // the record, so it runs before the record is freed.
  std::vector<Notice> exits = contacts_.Forget(*record);
  Withdraw(*record);
  if (record->body) std::erase(record->body->members, record);
  auto& slot = shapes_[record->slot];
  freeShapes_.push_back(record->slot);
  // Raising the generation makes every copy of the old handle stale before the slot is used again.
  ++slot.generation;
  slot.record.reset();
  collider.handle_ = {};
  // Only now: a handler may switch the collider straight back on.
  if (notify)
    for (const Notice& exit : exits) contacts_.Send(exit);
}

// Looks up the owning rigidbody again and rebuilds even when it is the same one, since that body
// may have turned dynamic or kinematic and changed the collider's role.
void WorldImpl::Reattach(ShapeRecord& record) {
  BodyRecord* body = record.character ? nullptr : LiveBodyFor(*record.collider);
  if (body != record.body) {
    // Withdrawn while `record.body` is still the old body, so that body's compound is rebuilt
    // without this collider.
    Withdraw(record);
    if (record.body) std::erase(record.body->members, &record);
    record.body = body;
    if (body) body->members.push_back(&record);
  }
  const Pose pose = WorldPose(record.collider->GetTransform(), &record.chain);
  Rebuild(record, pose, record.collider->Shape());
}

void WorldImpl::Rebuild(ShapeRecord& record, const Pose& pose, const ShapeParams& params) {
  // Comes first, because the old shape is freed here and nothing in Bullet may still use it.
  Withdraw(record);
  const ShapeParams& old = record.params;
  // Cooking is skipped while the array addresses and counts match those of the last build.
  // Contents aren't compared, and a mesh that gave no result is tried again.
  const bool meshChanged = params.kind == ShapeKind::Mesh &&
                           (!record.mesh || old.kind != ShapeKind::Mesh || old.vertices != params.vertices ||
                            old.triangles != params.triangles || old.vertexCount != params.vertexCount ||
                            old.triangleCount != params.triangleCount);
  if (params.kind != ShapeKind::Mesh) record.mesh.reset();
  if (meshChanged) {
    std::string problem;
    record.mesh = CookMesh(*params.vertices, *params.triangles, problem);
    // An empty mesh is one still being filled in; one with triangles that are all bad is a fault.
    if (!record.mesh && !params.triangles->empty())
      record.collider->ReportBadField("mesh (no usable triangle)", "no collision at all");
    else if (!problem.empty())
      record.collider->ReportBadField(problem, "the usable triangles only");
  }
  record.params = params;
  record.pose = pose;
  // The role is settled before the shape is made, because MakeShape is told whether the shape will
  // be a compound child.
  record.role = RoleFor(record);
  record.world = MakeWorldShape(params, pose);
  record.shape = MakeShape(record.world, record.mesh.get(), record.role == Role::Child);
  Insert(record);
}

void WorldImpl::Insert(ShapeRecord& record) {
  if (!record.shape) return;  // an unusable mesh takes no part
  if (record.role == Role::Child) {
    RebuildBody(*record.body);
  } else {
    AddOwnObject(record);
  }
  MarkMoved(record);
}

void WorldImpl::Withdraw(ShapeRecord& record) {
  if (record.object) {
    world_->removeRigidBody(record.object.get());
    record.object.reset();
  }
  if (record.role == Role::Child) {
    // RebuildBody takes in members whose role is Child, so changing the role first is what leaves
    // this one out.
    record.role = Role::Static;
    record.childIndex = -1;
    if (record.body) RebuildBody(*record.body);
  }
  // The shape goes last, after the object or the rebuilt compound has stopped pointing at it.
  record.shape.reset();
}

void WorldImpl::AddOwnObject(ShapeRecord& record) {
  // Zero mass makes the object one that forces don't move. There is no motion state, so its
  // transform is set by hand.
  btRigidBody::btRigidBodyConstructionInfo info(0.f, nullptr, record.shape.get());
  record.object = std::make_unique<btRigidBody>(info);
  btRigidBody& object = *record.object;
  const btTransform place = ToBt(record.world.center, record.world.rotation);
  object.setWorldTransform(place);
  // Bullet works out a kinematic object's speed from the change since this transform. Making both
  // equal lets a new object start at rest instead of seeming to leap from the origin.
  object.setInterpolationWorldTransform(place);
  object.setUserPointer(&record);
  object.setUserIndex(kShapeTag);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  int group = kStaticGroup;
  int mask = kTriggerGroup | kMovingGroup;
  if (record.role == Role::Trigger) {
    // Contacts are still found, which is how touches get noticed, but they push nothing.
    flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    group = kTriggerGroup;
    mask = kAllGroups;
  } else if (record.role == Role::Kinematic || record.role == Role::Character) {
    flags = btCollisionObject::CF_KINEMATIC_OBJECT;
    group = kMovingGroup;
    mask = kAllGroups;
  }
  // The flags must be set before the object is added, since Bullet sorts static objects from
  // moving ones at that point.
  object.setCollisionFlags(flags);
  world_->addRigidBody(&object, group, mask);
  // Resting objects sleep so Bullet leaves their bounds alone; kinematic ones never sleep.
  object.forceActivationState(group == kMovingGroup ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

// --- Rigidbodies ------------------------------------------------------------------------

BodySettings WorldImpl::ReadSettings(BodyRecord& body) const {
  const Rigidbody& rigidbody = *body.rigidbody;
  BodySettings settings{rigidbody.mass,       NonNegative(rigidbody.drag), NonNegative(rigidbody.angularDrag),
                        rigidbody.useGravity, rigidbody.isKinematic,       rigidbody.freezeRotation};
  // Bullet reads a mass of 0 as a body that can't move, so 0 is replaced along with negative, NaN
  // and infinite values.
  if (!(std::isfinite(settings.mass) && settings.mass > 0.f)) {
    Report(rigidbody).Once().Warning("has a bad mass (it must be above 0 kg); physics uses 1 kg");
    settings.mass = 1.f;
  }
  return settings;
}

void WorldImpl::AddRigidbody(Rigidbody& rigidbody) {
  if (rigidbody.handle_.IsSet()) return;
  const uint32_t slot = Claim(bodies_, freeBodies_);
  bodies_[slot].record = std::make_unique<BodyRecord>();
  BodyRecord& body = *bodies_[slot].record;
  body.rigidbody = &rigidbody;
  body.slot = slot;
  rigidbody.handle_ = {this, slot, bodies_[slot].generation};
  body.pose = WorldPose(rigidbody.GetTransform());
  // Settings are read before MakeDynamic, which builds the body from `applied`.
  body.applied = ReadSettings(body);
  if (!body.applied.isKinematic) MakeDynamic(body, true);
  // Colliders registered earlier now look for their body again. Those with a nearer live rigidbody
  // find that one and stay with it. Colliders not registered yet are skipped and find theirs in
  // AddCollider.
  for (Collider* collider : rigidbody.GetGameObject().GetComponentsInChildren<Collider>(true))
    if (ShapeRecord* record = Find(collider->handle_)) Reattach(*record);
}

void WorldImpl::RemoveRigidbody(Rigidbody& rigidbody) {
  BodyRecord* body = FindBody(rigidbody.handle_);
  if (!body) return;
  if (body->body) {
    // Kept on the component, so a later MakeDynamic starts the new body at this velocity.
    rigidbody.heldVelocity_ = FromBt(body->body->getLinearVelocity());
    world_->removeRigidBody(body->body.get());
    body->body.reset();
    --dynamicCount_;
  }
  const std::vector<ShapeRecord*> members = std::move(body->members);
  // The record is about to be freed. With the pointer cleared, Withdraw in the later Reattach
  // won't try to rebuild a body that no longer exists.
  for (ShapeRecord* member : members) member->body = nullptr;
  auto& slot = bodies_[body->slot];
  freeBodies_.push_back(body->slot);
  ++slot.generation;
  slot.record.reset();
  rigidbody.handle_ = {};
  // By now the handle is stale, so LiveBodyFor passes this rigidbody over and each member joins
  // one further up or stands alone.
  for (ShapeRecord* member : members) Reattach(*member);
}

void WorldImpl::MakeDynamic(BodyRecord& body, bool dynamic) {
  if (dynamic == body.IsDynamic()) return;
  Rigidbody& rigidbody = *body.rigidbody;
  if (dynamic) {
    body.pose = WorldPose(rigidbody.GetTransform());
    // An empty placeholder, as the Bullet body needs a shape to be constructed; RebuildBody puts
    // another in its place.
    body.compound = std::make_unique<btCompoundShape>(false);
    btRigidBody::btRigidBodyConstructionInfo info(body.applied.mass, nullptr, body.compound.get());
    body.body = std::make_unique<btRigidBody>(info);
    body.body->setUserPointer(&body);
    body.body->setUserIndex(kBodyTag);
    const btTransform place = ToBt(body.pose.position, body.pose.rotation);
    body.body->setWorldTransform(place);
    body.body->setInterpolationWorldTransform(place);
    // The linear velocity alone carries over; a new body starts without spin.
    body.body->setLinearVelocity(ToBt(rigidbody.heldVelocity_));
    if (dynamicCount_++ == 0) {
      // Kinematic speeds come from the last pose Bullet saw; none was kept while nothing simulated.
      for (auto& slot : shapes_)
        if (slot.record && slot.record->object)
          slot.record->object->setInterpolationWorldTransform(slot.record->object->getWorldTransform());
    }
    // This puts the body into the world. Its members don't have the Child role yet, so the
    // compound stays empty until they are reattached below.
    RebuildBody(body);
  } else {
    rigidbody.heldVelocity_ = FromBt(body.body->getLinearVelocity());
    world_->removeRigidBody(body.body.get());
    body.body.reset();
    --dynamicCount_;
  }
  // A copy, because Reattach may take a collider out of `body.members` during the walk.
  const std::vector<ShapeRecord*> members = body.members;
  for (ShapeRecord* member : members) Reattach(*member);
  if (!dynamic) {
    body.compound.reset();
    body.children.clear();
  }
}

void WorldImpl::ApplySettings(BodyRecord& body) {
  const BodySettings wanted = ReadSettings(body);
  if (wanted == body.applied) return;
  body.applied = wanted;
  // With no switch between dynamic and kinematic, a rebuild is enough to apply the new values; for
  // a kinematic body it does nothing. A switch goes through MakeDynamic, since the members' roles
  // change with it.
  if (body.IsDynamic() == !wanted.isKinematic) {
    RebuildBody(body);
  } else {
    MakeDynamic(body, !wanted.isKinematic);
  }
}

// Builds the compound anew from the members, then sets mass, damping and gravity and adds the body
// again. Taking it out first keeps Bullet from working with a shape and mass that change under it.
void WorldImpl::RebuildBody(BodyRecord& body) {
  if (!body.body) return;
  btRigidBody& rigid = *body.body;
  // A body fresh from MakeDynamic has no broadphase handle yet, as it hasn't been added.
  if (rigid.getBroadphaseHandle()) world_->removeRigidBody(&rigid);
  auto compound = std::make_unique<btCompoundShape>(false);
  body.children.clear();
  const btTransform toBody = rigid.getWorldTransform().inverse();
  const Transform& bodyTransform = body.rigidbody->GetTransform();
  for (ShapeRecord* member : body.members) {
    if (member->role != Role::Child || !member->shape) continue;
    const Transform& own = member->collider->GetTransform();
    member->pose = WorldPose(own);
    member->relative = RelativePose(own, bodyTransform);
    member->world = MakeWorldShape(member->params, member->pose);
    // The index matches the order of the addChildShape calls, which lets PartOf turn Bullet's
    // child index back into a record.
    member->childIndex = static_cast<int>(body.children.size());
    compound->addChildShape(toBody * ToBt(member->world.center, member->world.rotation), member->shape.get());
    body.children.push_back(member);
  }
  // The body gets the new compound before the old one is freed on the next line, so it doesn't
  // point at a dead shape in between.
  rigid.setCollisionShape(compound.get());
  body.compound = std::move(compound);
  const BodySettings& settings = body.applied;
  btVector3 inertia(0.f, 0.f, 0.f);
  // With no children the inertia stays zero, which Bullet takes as a body that can't be turned.
  if (body.compound->getNumChildShapes() > 0) body.compound->calculateLocalInertia(settings.mass, inertia);
  rigid.setMassProps(settings.mass, inertia);
  rigid.updateInertiaTensor();
  rigid.setDamping(ToDamping(settings.drag), ToDamping(settings.angularDrag));
  rigid.setAngularFactor(settings.freezeRotation ? 0.f : 1.f);
  // setFlags replaces the whole set. The flag stops the world from giving the body its gravity
  // when it is added.
  rigid.setFlags(settings.useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
  world_->addRigidBody(&rigid, kMovingGroup, kAllGroups);
  // Under that flag Bullet leaves the body's own gravity as it was, so the pull from before
  // useGravity was switched off has to be cleared here.
  if (!settings.useGravity) rigid.setGravity(btVector3(0.f, 0.f, 0.f));
  rigid.activate(true);
  // Outside a step no stamp is needed, as the activation above already makes the dispatcher count
  // the body as moved.
  if (inStep_) body.movedStep = step_;
}

Vector3 WorldImpl::Gravity() const { return FromBt(world_->getGravity()); }

void WorldImpl::SetGravity(Vector3 gravity) {
  world_->setGravity(ToBt(gravity));
  for (auto& slot : bodies_)
    if (slot.record && slot.record->body) slot.record->body->activate(true);
}

// --- For the contact tracker ------------------------------------------------------------

ShapeRecord* WorldImpl::PartOf(const btCollisionObject* object, int childIndex) const {
  if (object->getUserIndex() == kShapeTag) return static_cast<ShapeRecord*>(object->getUserPointer());
  if (object->getUserIndex() != kBodyTag) return nullptr;
  const auto& children = static_cast<const BodyRecord*>(object->getUserPointer())->children;
  if (childIndex >= 0 && childIndex < static_cast<int>(children.size())) return children[childIndex];
  // Without a usable index, a body with one child still has a clear answer. With several, the part
  // can't be told and the result is null.
  return children.size() == 1 ? children.front() : nullptr;
}

// A Child gives the velocity saved on its body rather than Bullet's current one. Fixed objects
// give zero, and so do triggers, even on a moving rigidbody, since their objects are static. Spin
// isn't counted.
Vector3 WorldImpl::VelocityOf(const ShapeRecord& record) const {
  if (record.role == Role::Child) return record.body->preStepVelocity;
  if (record.object && record.object->isKinematicObject()) return FromBt(record.object->getLinearVelocity());
  return {};
}

}  // namespace engine::detail
