#include "engine/physics/PhysicsWorld.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/physics/detail/WorldImpl.h"

namespace engine {

namespace {
std::vector<std::pair<const Runtime*, PhysicsWorld*>>& Installed() {
  static std::vector<std::pair<const Runtime*, PhysicsWorld*>> installed;
  return installed;
}
}  // namespace

PhysicsWorld::PhysicsWorld(Runtime& runtime) : runtime_(&runtime), impl_(std::make_unique<detail::WorldImpl>(runtime)) {
  Installed().emplace_back(runtime_, this);
}

PhysicsWorld::~PhysicsWorld() {
  impl_.reset();
  std::erase_if(Installed(), [this](const auto& entry) { return entry.second == this; });
}

PhysicsWorld* PhysicsWorld::Of(const Runtime& runtime) {
  for (const auto& [owner, world] : Installed())
    if (owner == &runtime) return world;
  return nullptr;
}

PhysicsWorld* PhysicsWorld::Current() {
  if (!Runtime::HasCurrent()) return nullptr;
  PhysicsWorld* world = Of(Runtime::Current());
  static bool warned = false;
  if (!world && !warned) {
    spdlog::error("physics is not installed (InstallPhysics at start-up): colliders do nothing and casts hit nothing");
    warned = true;
  }
  return world;
}

void PhysicsWorld::FixedStep(float dt) { impl_->Step(dt); }

void PhysicsWorld::SceneUnloading(Scene& scene) { impl_->SceneUnloading(scene); }

}  // namespace engine
