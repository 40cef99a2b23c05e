#pragma once
// The first-run tutorial of the Mansion: whether it applies, its tip panels (one shown at a time,
// with the game paused), and the movement check that lets the HUD's pause and sprint controls
// in. It decides while the level is created, so the HUD buttons that ask from their start see
// the same answer in the first match as in every later one.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/CustomSingleton.h"

class TutorialManager : public CustomSingleton<TutorialManager> {
 public:
  // Tip panels, shown one at a time.
  engine::Ref<engine::GameObject> tovi;
  engine::Ref<engine::GameObject> map;
  engine::Ref<engine::GameObject> journal;
  engine::Ref<engine::GameObject> moveControls;
  engine::Ref<engine::GameObject> interaction;
  bool isTipOpen = false;
  int tipsRevealed = 0;
  int journalCounter = 0;
  int howManyTipsTutorialContain = 5;
  // The HUD controls held back until the player has moved.
  engine::Ref<engine::Button> pauseButton;
  engine::Ref<engine::Image> pauseImage;
  engine::Ref<engine::GameObject> sprintButton;

  static constexpr float kMoveCheckSeconds = 0.3f;
  static constexpr float kMovedSquared = 0.2f;  // m²

  // The tutorial has not been finished and the match is in the Mansion.
  static bool ShouldPlayTutorial();
  static void TutorialCompleted();

  void Awake() override;

  void OpenTip();
  void CloseTip();
  void MoveControls();
  void Interaction();
  bool IsOpen() const { return isTipOpen; }

 private:
  engine::Routine CheckMovement();
};
