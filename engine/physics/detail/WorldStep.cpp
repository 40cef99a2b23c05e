// The fixed step: transforms into the world, one simulation step, dynamic bodies back into
// their transforms, then the contact calls.
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine::detail {

void WorldImpl::Step(float dt) {
  // Counted before the syncs, because SyncBodies and SyncShape stamp movedStep with this number.
  ++step_;
  inStep_ = true;
  // Bodies go first: SyncChild measures a child against its body's Bullet transform, which has to
  // hold this step's pose already.
  SyncBodies();
  for (auto& slot : shapes_)
    if (slot.record) SyncShape(*slot.record);
  inStep_ = false;
  if (dynamicCount_ > 0) {
    // The solver changes velocities on impact, so the speed each body had going in is saved first.
    for (auto& slot : bodies_)
      if (slot.record && slot.record->body)
        slot.record->preStepVelocity = FromBt(slot.record->body->getLinearVelocity());
    // With zero substeps allowed, Bullet advances once by exactly dt and keeps no remainder for
    // later.
    world_->stepSimulation(dt, 0, dt);
    WriteBack();
  } else {
    // Nothing to simulate: contacts for the triggers are all that is needed.
    world_->performDiscreteCollisionDetection();
  }
  contacts_.Update(*dispatcher_);
}

void WorldImpl::SyncNow(ShapeRecord& record) { SyncShape(record); }

void WorldImpl::SyncBodies() {
  for (auto& slot : bodies_) {
    if (!slot.record) continue;
    BodyRecord& body = *slot.record;
    ApplySettings(body);
    if (!body.body) continue;
    const Pose pose = WorldPose(body.rigidbody->GetTransform());
    // WriteBack stores the pose it wrote, so a difference here comes from outside the simulation.
    if (SamePlace(pose, body.pose)) continue;
    // Game code moved the transform: the body jumps there, keeping its speed.
    body.pose = pose;
    const btTransform place = ToBt(pose.position, pose.rotation);
    body.body->setWorldTransform(place);
    body.body->setInterpolationWorldTransform(place);
    // A sleeping body would be left out of the simulation and of WriteBack.
    body.body->activate(true);
    world_->updateSingleAabb(body.body.get());
    body.movedStep = step_;
    RefreshChildren(body);
  }
}

void WorldImpl::SyncShape(ShapeRecord& record) {
  // When SyncNow calls this between steps, dirty stays set, so the next step still stamps the
  // shape as moved.
  if (record.dirty && inStep_) {
    record.movedStep = step_;
    record.dirty = false;
  }
  uint64_t chain = 0;
  const Pose pose = WorldPose(record.collider->GetTransform(), &chain);
  const ShapeParams params = record.collider->Shape();
  const bool sameShape = chain == record.chain && params == record.params && RoleFor(record) == record.role &&
                         SameVector(pose.scale, record.pose.scale);
  // A child is compared relative to its body: when both fall one metre together, the offset is
  // unchanged and nothing is rebuilt.
  if (sameShape && (record.role == Role::Child ? SamePlace(RelativePose(record.collider->GetTransform(),
                                                                        record.body->rigidbody->GetTransform()),
                                                           record.relative)
                                               : SamePlace(pose, record.pose)))
    return;  // the usual case: nothing moved
  // Checked before the pose is stored, so the last good one stays in the record.
  if (!IsFinite(pose)) {
    return Report(*record.collider)
        .Once()
        .Warning("has a position, rotation or scale that is not a number; its collider stays where it was");
  }
  // From the widest change to the narrowest: a new chain of parents, then a new shape, role or
  // scale, then only a move.
  if (chain != record.chain) {
    Reattach(record);  // new parents may bring a rigidbody or take one away
  } else if (!sameShape) {
    Rebuild(record, pose, params);
  } else if (record.role == Role::Child) {
    SyncChild(record, pose);
  } else {
    Place(record, pose);
  }
}

void WorldImpl::SyncChild(ShapeRecord& record, const Pose& pose) {
  BodyRecord& body = *record.body;
  record.relative = RelativePose(record.collider->GetTransform(), body.rigidbody->GetTransform());
  if (record.childIndex < 0) return;
  record.pose = pose;
  record.world = MakeWorldShape(record.params, pose);
  // The compound wants body space: with an unrotated body at x 10 and a shape centre at x 12,
  // local x is 2.
  const btTransform local = body.body->getWorldTransform().inverse() * ToBt(record.world.center, record.world.rotation);
  body.compound->updateChildTransform(record.childIndex, local, true);
  body.body->activate(true);
}

void WorldImpl::Place(ShapeRecord& record, const Pose& pose) {
  record.pose = pose;
  record.world = MakeWorldShape(record.params, pose);
  if (record.object) {
    const btTransform place = ToBt(record.world.center, record.world.rotation);
    record.object->setWorldTransform(place);
    // A kinematic object keeps its last pose there, so Bullet can tell how fast it went.
    if (!record.object->isKinematicObject()) record.object->setInterpolationWorldTransform(place);
    world_->updateSingleAabb(record.object.get());
  }
  MarkMoved(record);
}

void WorldImpl::WriteBack() {
  for (auto& slot : bodies_) {
    if (!slot.record || !slot.record->body || !slot.record->body->isActive()) continue;
    BodyRecord& body = *slot.record;
    const btTransform& place = body.body->getWorldTransform();
    Transform& transform = body.rigidbody->GetTransform();
    transform.SetPosition(FromBt(place.getOrigin()));
    transform.SetRotation(FromBt(place.getRotation()));
    // Read back through the transform, not taken from Bullet, so that rounding on the way through
    // the parents is not mistaken for a move by SyncBodies.
    body.pose = WorldPose(transform);
    RefreshChildren(body);
  }
}

// The reverse of SyncChild: body transform times local transform gives the world centre and
// rotation. Each child needs a valid childIndex here, since none is checked.
void WorldImpl::RefreshChildren(BodyRecord& body) {
  for (ShapeRecord* child : body.children) {
    const btTransform place = body.body->getWorldTransform() * body.compound->getChildTransform(child->childIndex);
    child->world.center = FromBt(place.getOrigin());
    child->world.rotation = FromBt(place.getRotation());
  }
}

}  // namespace engine::detail
