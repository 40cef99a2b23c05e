#pragma once
// Takes its object away in the Hospital.
#include "engine/core/Component.h"

class HideForHospital : public engine::Component {
 public:
  void Awake() override;
};
