/*
 * Spends a tovi charge on a short look through the monster's eyes. EnemyVision decides whether a
 * press may start it, View switches the player's camera and input off and waits, and EndView
 * undoes that. The wait running out and TurnOffVision both finish through EndView, so the two
 * endings leave the same state. isVisionActive blocks a second view while one runs.
 */
#include "game/abilities/Vision.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "game/abilities/TovisManager.h"
#include "game/common/GameSession.h"
#include "game/common/Messenger.h"
#include "game/common/Utils.h"
#include "game/localization/ScriptLocalization.h"
#include "game/match/PauseManager.h"
#include "game/match/PlayerManager.h"
#include "game/match/ReviveManager.h"

void Vision::Awake() {
  engine::ListenToClicks(toviButton, engine::UiEvent<>::Handler::Bind<&Vision::EnemyVision>(this));
  engine::ListenToClicks(cancelButton, engine::UiEvent<>::Handler::Bind<&Vision::TurnOffVision>(this));
}

// Only the camera and the catch: a level's start spends no charge and wakes no monster.
void Vision::Start() {
  if (!playerCamera.Get()) {
    PlayerManager* players = PlayerManager::Instance();
    if (engine::GameObject* camera = players ? players->PlayerCamera() : nullptr)
      playerCamera = camera->GetComponent<engine::Camera>();
  }
  if (!playerCamera.Get()) engine::Report("vision").Warning("no player camera found; the monster's view draws over it");
  SetViewPiecesShown(false);
  Messenger::AddObserver<&Vision::TurnOffVision>(Messages::DEATH, this);
}

void Vision::OnDestroy() { Messenger::RemoveObserver<&Vision::TurnOffVision>(Messages::DEATH, this); }

void Vision::EnemyVision() {
  if (GameSession::enemy == Enemy::Sandbox) {
    Messenger::Post(Messages::FEEDBACK_LABEL, ScriptLocalization::SandboxTovi());
    return;
  }
  TovisManager* tovis = TovisManager::Instance();
  PauseManager* pause = PauseManager::Instance();
  // This comes before the pause and level tests, so a press without charges leads to the
  // extra-tovis window even in a level that has no view.
  if (!tovis || tovis->GetAvailableTovis() <= 0) {
    if (pause) pause->PauseOn(false);
    if (auto* revive = engine::FindObjectOfType<ReviveManager>()) {
      revive->OpenWindow();
    } else {
      engine::Report("vision").Warning("no charges and no extra-tovis window in this level");
      // With no window to open, the pause set just above has to be lifted here, or the match would
      // stay halted.
      if (pause) pause->PauseOff();
    }
    return;
  }
  // A press refused here costs nothing, since the charge is spent only after the view has started.
  if ((pause && pause->IsPaused()) || isVisionActive || !LevelAllowsView()) return;
  Messenger::Post(Messages::MONSTER_ACTIVATED);
  view_ = StartRoutine(View());
  tovis->UseTovi();
}

bool Vision::LevelAllowsView() {
  switch (GameSession::level) {
    case Level::Metro:
    case Level::School:
    case Level::OpenW:
      return false;
    default:
      return true;
  }
}

engine::Routine Vision::View() {
  SetViewPiecesShown(true);
  isVisionActive = true;
  Messenger::Post(Messages::GHOST_VISION, true);
  if (engine::Camera* camera = playerCamera.Get()) camera->SetEnabled(false);
  Messenger::Post(Messages::INPUT_OFF);
  co_await Bibloteka::Utils::GetDelay(kViewSeconds);
  EndView();
}

void Vision::EndView() {
  Messenger::Post(Messages::GHOST_VISION, false);
  SetViewPiecesShown(false);
  if (engine::Camera* camera = playerCamera.Get()) camera->SetEnabled(true);
  isVisionActive = false;
  Messenger::Post(Messages::INPUT_ON);
}

void Vision::TurnOffVision() {
  // DEATH also arrives when no view is running; leaving here avoids posting INPUT_ON and switching
  // the camera on for nothing.
  if (!view_.IsRunning() || !isVisionActive) return;
  // Stopping the routine first keeps its delayed EndView from running later, when it could cut off
  // a newer view.
  StopRoutine(view_);
  EndView();
}

void Vision::SetViewPiecesShown(bool shown) {
  if (engine::Button* cancel = cancelButton.Get()) cancel->GetGameObject().SetActive(shown);
  if (engine::GameObject* frame = overlay.Get()) frame->SetActive(shown);
}
