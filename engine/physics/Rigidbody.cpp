/*
 * Links a rigidbody component to its entry in the world and routes velocity and forces to the
 * simulated body. When DynamicBody gives none, velocity is kept in heldVelocity_ and forces are
 * dropped.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

Rigidbody::~Rigidbody() {
  if (handle_.world) handle_.world->RemoveRigidbody(*this);
}

void Rigidbody::OnEnable() {
  if (detail::WorldImpl* world = PhysicsWorld::Current().Simulation()) world->AddRigidbody(*this);
}

void Rigidbody::OnDisable() {
  if (handle_.world) handle_.world->RemoveRigidbody(*this);
}

Vector3 Rigidbody::Velocity() const {
  if (handle_.world)
    if (const btRigidBody* body = handle_.world->DynamicBody(*this)) return detail::FromBt(body->getLinearVelocity());
  return heldVelocity_;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
  btRigidBody* body = handle_.world ? handle_.world->DynamicBody(*this) : nullptr;
  if (!body) {
    heldVelocity_ = velocity;
    return;
  }
  body->setLinearVelocity(detail::ToBt(velocity));
  // Bullet puts resting bodies to sleep, and a sleeping one would not move with its new velocity.
  body->activate(true);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  btRigidBody* body = handle_.world ? handle_.world->DynamicBody(*this) : nullptr;
  if (!body) return;
  body->activate(true);
  const btVector3 f = detail::ToBt(force);
  switch (mode) {
    case ForceMode::Force:
      body->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // Bullet divides a force by the mass, so the mass is multiplied in first: at 2 kg the
      // inverse is 0.5, and an acceleration of 3 becomes a force of 6.
      body->applyCentralForce(f / body->getInvMass());
      break;
    case ForceMode::Impulse:
      body->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      body->setLinearVelocity(body->getLinearVelocity() + f);
      break;
  }
}

}  // namespace engine
