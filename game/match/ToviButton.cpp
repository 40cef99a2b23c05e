/*
 * Puts off the base class's Awake until the button may show: Start runs it at once, or
 * ShowWithFirstTovi does during the tutorial.
 */
#include "game/match/ToviButton.h"

#include "engine/core/GameObject.h"
#include "game/match/TutorialManager.h"

void ToviButton::Start() {
  if (!TutorialManager::ShouldPlayTutorial()) return HideWhenGamePaused::Awake();
  GetGameObject().SetActive(false);
  tutorial_.Add<&ToviButton::ShowWithFirstTovi>(Messages::TOVI_FOUND, this);
}

void ToviButton::ShowWithFirstTovi() {
  tutorial_.RemoveAll();
  GetGameObject().SetActive(true);
  HideWhenGamePaused::Awake();
}
