#pragma once
// Sits on the player and provides the controller's pause-wrapper value: reading it reads the
// controller's own pause, writing it pauses or resumes the controller, tells the hiding HUD
// parts through PAUSE and mutes or unmutes every sound.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/LogOnce.h"
#include "engine/core/Object.h"
#include "engine/player/ControllerEventHandler.h"
#include "engine/player/FirstPersonController.h"

class ControllerPauseBridge : public engine::Component {
 public:
  // The value's name on the controller's event handler.
  static constexpr std::string_view kPauseWrapper = "PauseWrapper";

  // The controller's event handler; found in the scene when the scene leaves it empty.
  engine::Ref<engine::ControllerEventHandler> handler;

  void OnEnable() override;
  void OnDisable() override;

  // The controller that `handler` belongs to (on the handler's object); null when it has none.
  static engine::FirstPersonController* ControllerOf(const engine::ControllerEventHandler& handler);

 private:
  bool Paused() const;
  void SetPaused(bool paused);

  engine::Ref<engine::ControllerEventHandler> registeredWith_;
  engine::LogOnce log_;
};
