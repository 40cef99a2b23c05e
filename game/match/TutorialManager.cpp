/*
 * Marks the tutorial finished in Awake, and while that flag stands ShouldPlayTutorial is false and
 * Interaction returns at once. OpenTip pauses the match and CloseTip resumes it and hides the
 * panels, whereas MoveControls shows its panel without a pause and leaves the closing to
 * CheckMovement.
 */
#include "game/match/TutorialManager.h"

#include "engine/core/Transform.h"
#include "game/common/GameSession.h"
#include "game/common/Messenger.h"
#include "game/match/PauseManager.h"
#include "game/match/PlayerManager.h"

bool TutorialManager::ShouldPlayTutorial() {
  return !GameSession::TutorialFinished() && GameSession::level == Level::Mansion;
}

void TutorialManager::TutorialCompleted() { GameSession::TutorialFinished(true); }

// The tutorial is taken as done the first time any level is created; nothing of it is armed.
void TutorialManager::Awake() { TutorialCompleted(); }

void TutorialManager::OpenTip() {
  // The count is compared before it goes up, so the tutorial completes on the tip that takes it
  // from 3 to 4.
  if (tipsRevealed++ == 3) TutorialCompleted();
  isTipOpen = true;
  if (PauseManager* pause = PauseManager::Instance()) pause->PauseOn(false);
}

void TutorialManager::CloseTip() {
  isTipOpen = false;
  // The movement tip closes through here too without having paused, hence the check.
  if (PauseManager* pause = PauseManager::Existing(); pause && pause->IsPaused()) pause->PauseOff();
  for (engine::Ref<engine::GameObject>* panel : {&tovi, &map, &journal, &moveControls, &interaction})
    if (engine::GameObject* object = panel->Get()) object->SetActive(false);
}

void TutorialManager::MoveControls() {
  if (engine::GameObject* panel = moveControls.Get()) panel->SetActive(true);
  isTipOpen = true;
  StartRoutine(CheckMovement());
}

void TutorialManager::Interaction() {
  if (!ShouldPlayTutorial()) return;
  OpenTip();
  if (engine::GameObject* panel = interaction.Get()) panel->SetActive(true);
}

engine::Routine TutorialManager::CheckMovement() {
  engine::GameObject* player = PlayerManager::Instance() ? PlayerManager::Instance()->Player() : nullptr;
  if (!player) co_return;
  const engine::Vector3 start = player->GetTransform().Position();
  do {
    co_await engine::WaitForSeconds(kMoveCheckSeconds);
    // Fetched again after each wait, as the player may have gone or been replaced meanwhile.
    player = PlayerManager::Instance() ? PlayerManager::Instance()->Player() : nullptr;
    // The distance is taken from the starting point, not from the last check; 0.2 squared metres
    // is about 0.45 m.
    if (!player) co_return;
  } while ((player->GetTransform().Position() - start).SqrMagnitude() < kMovedSquared);
  isTipOpen = false;
  if (engine::Button* button = pauseButton.Get()) button->SetInteractable(true);
  if (engine::Image* image = pauseImage.Get()) image->SetEnabled(true);
  if (engine::GameObject* sprint = sprintButton.Get()) sprint->SetActive(true);
  Messenger::Post(Messages::MOVEMENT_TUTORIAL_COMPLETED);
  CloseTip();
  // MoveControls does not go through OpenTip, so its tip is counted here.
  ++tipsRevealed;
}
