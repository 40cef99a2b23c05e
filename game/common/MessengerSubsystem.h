#pragma once
// Empties the bus whenever the runtime unloads a scene, so that a scene without a
// MessengerCleaner still leaves no handlers behind. Add one to each runtime at start-up:
//   runtime.AddSubsystem(std::make_unique<MessengerSubsystem>());
#include "engine/core/Runtime.h"

class MessengerSubsystem : public engine::Subsystem {
 public:
  void SceneUnloading(engine::Scene& scene) override;
};
