#pragma once
// Reports to analytics which scene has just loaded.
#include "engine/core/Component.h"

class LevelLoadedCustomEvent : public engine::Component {
 public:
  void Start() override;
};
