#pragma once
// Counts the chases of a level for analytics: each chase that begins is reported with its number.
#include "engine/core/Component.h"
#include "game/common/Subscriptions.h"

namespace engine {
class ComponentRegistry;
}

class EventsManager : public engine::Component {
 public:
  int ghostChasingCounter = 1;

  void Start() override;

  void GhostIsChasing(bool isChasing);

  static void Register(engine::ComponentRegistry& registry);

 private:
  Subscriptions subscriptions_;
};
