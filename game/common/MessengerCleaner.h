#pragma once
// Placed in every scene: when the scene unloads, the bus forgets every handler, so that
// handlers of a scene that is gone never fire. Components register again in the next scene.
#include "engine/core/Component.h"

class MessengerCleaner : public engine::Component {
 public:
  void OnDestroy() override;
};
