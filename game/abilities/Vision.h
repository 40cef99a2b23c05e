#pragma once
// The monster's view: a charge shows the match through the monster's own camera for 4 s, with
// the player's own camera and input off. The cancel button and a catch end it early.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/common/CustomSingleton.h"

class Vision : public CustomSingleton<Vision> {
 public:
  static constexpr float kViewSeconds = 4.f;

  engine::Ref<engine::Camera> playerCamera;
  engine::Ref<engine::Button> cancelButton;
  engine::Ref<engine::Button> toviButton;   // the HUD button that asks for the view
  engine::Ref<engine::GameObject> overlay;  // the frame drawn over the monster's sight
  bool isVisionActive = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The tovi button: starts the view when a charge may be spent here and now.
  void EnemyVision();
  // The cancel button, and DEATH: ends a running view at once.
  void TurnOffVision();

 private:
  // Metro, School and the open world have no monster's view.
  static bool LevelAllowsView();
  engine::Routine View();
  void EndView();
  // The cancel button and the overlay, shown while the view runs.
  void SetViewPiecesShown(bool shown);

  engine::RoutineHandle view_;
};
