#pragma once
// Switches the lights of the whole scene: every blackout handler found when the manager is
// created, in that order. It keeps no state: the lights are as the last call left them.
#include <vector>

#include "engine/core/Object.h"
#include "game/common/CustomSingleton.h"
#include "game/world/BlackoutHandler.h"

class BlackoutManager : public CustomSingleton<BlackoutManager> {
 public:
  std::vector<engine::Ref<BlackoutHandler>> blackoutHandlers;

  // Collects the handlers of the active objects and lights the map.
  void Awake() override;

  void On();
  void Off();
};
