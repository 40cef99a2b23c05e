#pragma once
// Prepares every level as it starts: the fade in from black, the volume and the look
// sensitivity the player chose, fresh match values, the play counter and the "Start" event.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/player/FirstPersonInput.h"
#include "game/common/CustomSingleton.h"

class GameSettings : public CustomSingleton<GameSettings> {
 public:
  void Start() override;

 private:
  static void ResetMatchValues();
  static void CountPlay();
  // After a moment, so the controller has taken its own defaults first.
  engine::Routine ApplySensitivity(engine::Ref<engine::FirstPersonInput> input);
};
