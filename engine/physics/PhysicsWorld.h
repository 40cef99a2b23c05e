#pragma once
// The physics service of one runtime: a Bullet world behind a pimpl. Each fixed step it takes
// the colliders' poses from their transforms, steps the simulation, writes dynamic bodies back
// to their transforms, then sends trigger and collision calls.
//
// Its headless backend has no world: colliders do nothing and casts hit nothing, until
// InstallPhysics puts a world in its place.
#include <memory>

#include "engine/core/Runtime.h"

namespace engine {

namespace detail {
class WorldImpl;
}

class PhysicsWorld final : public Subsystem {
 public:
  // A Bullet world.
  explicit PhysicsWorld(Runtime& runtime);
  ~PhysicsWorld() override;
  static std::unique_ptr<PhysicsWorld> MakeHeadless(Runtime& runtime);

  // The current runtime's.
  static PhysicsWorld& Current();

  void FixedStep(float dt) override;
  void SceneUnloading(Scene& scene) override;

  // The simulation; none on the headless backend.
  detail::WorldImpl* Simulation() { return impl_.get(); }

 private:
  PhysicsWorld() = default;

  std::unique_ptr<detail::WorldImpl> impl_;
};

}  // namespace engine
