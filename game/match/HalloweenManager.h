#pragma once
// Takes the Halloween dressing (objects tagged "Halloween") away outside the Halloween mode.
#include "engine/core/Component.h"

class HalloweenManager : public engine::Component {
 public:
  void Start() override;
};
