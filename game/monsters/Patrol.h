#pragma once
// Starts the patrol of the NavAgent beside it when first enabled, which is how a level
// trigger releases its creatures.
#include "engine/core/Component.h"

class Patrol : public engine::Component {
 public:
  void Start() override;
};
