#pragma once
// A dropdown of the five difficulties, showing the one in force.
#include "engine/core/Object.h"
#include "engine/ui/Dropdown.h"

class SetDifficulty : public engine::Component {
 public:
  engine::Ref<engine::Dropdown> dropdown;

  void Awake() override;
  void OnEnable() override;

  // Anything outside the five choices is Normal.
  void ChangeDifficulty(int choice);
};
