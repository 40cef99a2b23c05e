#pragma once
// A portal that Charlie (and every monster that travels like it) steps into and out of; it
// keeps to the matches of those monsters and switches itself off for every other one.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/common/Enemy.h"

namespace engine {
class ComponentRegistry;
}

class CharliePortal : public engine::Component {
 public:
  engine::Ref<engine::Transform> entryPoint;  // the walkable point in front of the portal
  bool isNext = false;

  // The entry point; the portal itself when the scene sets none.
  engine::Transform& GetEntryPoint();
  // Whether portals stay in a match against this monster.
  static bool StaysFor(Enemy enemy);

  void Awake() override;

  static void Register(engine::ComponentRegistry& registry);
};
