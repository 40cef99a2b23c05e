#pragma once
// Sits on the player and provides the controller's pause-wrapper value: reading it reads the
// controller's own pause, writing it pauses or resumes the controller, tells the hiding HUD
// parts through PAUSE and mutes or unmutes every sound. It also holds the player's own input
// (keys, mouse look, a scripted walk) to the input switch: INPUT_OFF disables the player's
// FirstPersonInput and INPUT_ON enables it, as the touch controls follow the same switch.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/player/ControllerEventHandler.h"
#include "engine/player/FirstPersonController.h"
#include "engine/player/FirstPersonInput.h"
#include "game/common/Subscriptions.h"

class ControllerPauseBridge : public engine::Component {
 public:
  // The value's name on the controller's event handler.
  static constexpr std::string_view kPauseWrapper = "PauseWrapper";

  // The controller's event handler; found in the scene when the scene leaves it empty.
  engine::Ref<engine::ControllerEventHandler> handler;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The controller that `handler` belongs to (on the handler's object); null when it has none.
  static engine::FirstPersonController* ControllerOf(const engine::ControllerEventHandler& handler);

 private:
  bool Paused() const;
  void SetPaused(bool paused);
  void OnInputOn() { SetInputOn(true); }
  void OnInputOff() { SetInputOn(false); }
  void SetInputOn(bool on);

  engine::Ref<engine::ControllerEventHandler> registeredWith_;
  engine::Ref<engine::FirstPersonInput> input_;
  Subscriptions subscriptions_;
};
