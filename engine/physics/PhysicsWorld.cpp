/*
 * Passes the runtime's steps and scene unloads on to the simulation. On the headless backend impl_
 * is null and both do nothing.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/detail/WorldImpl.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Runtime& runtime) : impl_(std::make_unique<detail::WorldImpl>(runtime)) {}

// Defined here because destroying impl_ needs the complete WorldImpl.
PhysicsWorld::~PhysicsWorld() = default;

std::unique_ptr<PhysicsWorld> PhysicsWorld::MakeHeadless(Runtime& /*runtime*/) {
  return std::unique_ptr<PhysicsWorld>(new PhysicsWorld());
}

PhysicsWorld& PhysicsWorld::Current() { return Runtime::Current().Service<PhysicsWorld>(); }

void PhysicsWorld::FixedStep(float dt) {
  if (impl_) impl_->Step(dt);
}

void PhysicsWorld::SceneUnloading(Scene& scene) {
  if (impl_) impl_->SceneUnloading(scene);
}

}  // namespace engine
