#pragma once
// Drunk: the player's walk, view and footsteps reel ("Drunk" presets of the controller parts).
#include "engine/core/Object.h"
#include "engine/player/FirstPersonCamera.h"
#include "engine/player/FirstPersonController.h"
#include "engine/player/FootstepHandler.h"
#include "game/abilities/PotionEffect.h"

class DrunkEffect : public PotionEffect {
 public:
  engine::Ref<engine::FirstPersonController> controller;
  engine::Ref<engine::FirstPersonCamera> playerCamera;  // first-person view only
  engine::Ref<engine::FootstepHandler> footstepHandler;

  void Start() override;
  void OnDestroy() override;
  engine::Routine StartEffect() override;
  engine::Routine EndEffect() override;

 private:
  void SetDrunk(bool on);

  bool drunk_ = false;
};
