#pragma once
// Splashes blood at whatever the monster hit: the next effect of its list, in turn, turned
// about the vertical to face away from the spawner.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"

namespace engine {
class ComponentRegistry;
class GameObject;
}  // namespace engine

class BloodHitSpawner : public engine::Component {
 public:
  std::vector<engine::PrefabRef> BloodFX;
  int activeBloods = 0;  // effects made so far
  int effectIdx = 0;     // the next template

  // Nothing without a target or templates.
  void AssignHitPoint(engine::GameObject* target, engine::Vector3 offset);

  static void Register(engine::ComponentRegistry& registry);
};
