#pragma once
// Keeps an extra camera (the money bags seen through the walls) where the player's camera is,
// looking the same way with the same field of view.
#include "engine/core/Component.h"

class FollowMainCamera : public engine::Component {
 public:
  void LateUpdate() override;
};
