/*
 * Shows one conversation, then runs the typing sound and the delayed hint in a routine. The sound
 * stops on TYPEWRITER_FINISHED or on Continue, whichever comes first, and Continue also loads the
 * next scene.
 */
#include "game/world/Chat.h"

#include "engine/audio/Audio.h"
#include "game/frontend/GameOptions.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/common/GameSession.h"
#include "game/frontend/MyScenes.h"

void Chat::Awake() {
  const bool isHospital = GameSession::level == Level::Hospital;
  if (engine::GameObject* shown = (isHospital ? hospital : mansion).Get()) shown->SetActive(true);
  // Hooked up before Typing reveals the hint, so the button already works when it appears.
  if (engine::GameObject* hint = tapToContinue.Get())
    if (auto* button = hint->GetComponentInChildren<engine::Button>(true))
      button->onClick.AddListener(engine::Delegate<void()>::Bind<&Chat::Loading>(this));
  subscriptions_.Add<&Chat::Mute>(Messages::TYPEWRITER_FINISHED, this);
  GameOptions::ApplyVolumes();
  routine_ = StartRoutine(Typing());
}

engine::Routine Chat::Typing() {
  engine::Audio::Groups().PlayAt("Intro", GetTransform(), 1.f, "typing");
  co_await engine::WaitForSeconds(kHintDelay);
  if (engine::GameObject* hint = tapToContinue.Get()) hint->SetActive(true);
  canBeSkipped = true;
}

// Must name the same group and transform as the PlayAt in Typing, or the sound is not found.
void Chat::Mute() { engine::Audio::Groups().StopGroupAt("Intro", GetTransform()); }

void Chat::Loading() {
  Mute();
  StopRoutine(routine_);
  engine::SceneManager::LoadScene(MyScenes::LOADING);
}
