#pragma once
// The physics service of one runtime: a Bullet world behind a pimpl. Each fixed step it takes
// the colliders' poses from their transforms, steps the simulation, writes dynamic bodies back
// to their transforms, then sends trigger and collision calls.
#include <memory>

#include "engine/core/Runtime.h"

namespace engine {

namespace detail {
class WorldImpl;
}

class PhysicsWorld final : public Subsystem {
 public:
  explicit PhysicsWorld(Runtime& runtime);
  ~PhysicsWorld() override;

  // The world installed on `runtime`, if any.
  static PhysicsWorld* Of(const Runtime& runtime);
  // The current runtime's world; nullptr, logged once, when physics was never installed.
  static PhysicsWorld* Current();

  void FixedStep(float dt) override;
  void SceneUnloading(Scene& scene) override;

  detail::WorldImpl& Impl() { return *impl_; }

 private:
  const Runtime* runtime_ = nullptr;
  std::unique_ptr<detail::WorldImpl> impl_;
};

}  // namespace engine
