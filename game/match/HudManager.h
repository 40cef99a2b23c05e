#pragma once
// Switches the HUD canvas on as the level is made.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class HudManager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> canvas;

  void Awake() override;
};
