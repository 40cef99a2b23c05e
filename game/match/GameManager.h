#pragma once
// The menu's music, at the volume the player chose.
#include "engine/core/Component.h"

class GameManager : public engine::Component {
 public:
  void Start() override;
};
