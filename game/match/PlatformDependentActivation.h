#pragma once
// Keeps its object only where the scene marks it for the touch build (`android`).
#include "engine/core/Component.h"

class PlatformDependentActivation : public engine::Component {
 public:
  bool android = false;

  void Awake() override;
};
