/*
 * Plays the closing conversation: Awake picks it by the match's enemy and starts the Typing
 * routine, which times the sounds and the hint. The continue button leads to LoadMenu, which asks
 * SceneAfter where to go and, on the way to the win screen, first rewrites the session's level.
 */
#include "game/world/ChatOutro.h"

#include "engine/audio/Audio.h"
#include "game/frontend/GameOptions.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/common/GameSession.h"
#include "game/frontend/MyScenes.h"

void ChatOutro::Awake() {
  // Any enemy other than Krasue and Charlie gets the goodBoy conversation.
  const engine::Ref<engine::GameObject>& conversation = GameSession::enemy == Enemy::Krasue    ? krasue
                                                        : GameSession::enemy == Enemy::Charlie ? charlie
                                                                                               : goodBoy;
  if (engine::GameObject* shown = conversation.Get()) {
    shown->SetActive(true);
    chatText = shown->GetComponentInChildren<engine::Text>();
  }
  if (engine::GameObject* hint = tapToContinue.Get())
    if (auto* button = hint->GetComponentInChildren<engine::Button>(true))
      button->onClick.AddListener(engine::Delegate<void()>::Bind<&ChatOutro::LoadMenu>(this));
  subscriptions_.Add<&ChatOutro::Mute>(Messages::TYPEWRITER_FINISHED, this);
  GameOptions::ApplyVolumes();
  StartRoutine(Typing());
}

engine::Routine ChatOutro::Typing() {
  engine::Audio::Groups().PlayAt("Chat", GetTransform(), 1.f, "typing");
  co_await engine::WaitForSeconds(kHintDelay);
  if (engine::GameObject* hint = tapToContinue.Get()) hint->SetActive(true);
  // The waits add up: the hint comes at 1 s and the closing sound at 1 + 13 = 14 s, for Krasue and
  // Charlie only.
  co_await engine::WaitForSeconds(kClosingDelay);
  if (GameSession::enemy == Enemy::Krasue) engine::Audio::Groups().PlayAt("Chat", GetTransform(), 1.f, "mmm");
  if (GameSession::enemy == Enemy::Charlie) engine::Audio::Groups().PlayAt("Chat", GetTransform(), 1.f, "mmmCharlie");
}

// The closing sound shares this group and transform, so a call after it has begun stops it too.
void ChatOutro::Mute() { engine::Audio::Groups().StopGroupAt("Chat", GetTransform()); }

std::string_view ChatOutro::SceneAfter(Level2 picked) {
  switch (picked) {
    case Level2::Mansion:
    case Level2::Metro:
    case Level2::School:
    case Level2::Prison:
    case Level2::OpenW:
      return MyScenes::INTERSTITIAL_AD;
    default:
      return MyScenes::WIN;
  }
}

void ChatOutro::LoadMenu() {
  const std::string_view next = SceneAfter(GameSession::level2);
  // The cast carries the number over unchanged, so Level and Level2 must give the same map the
  // same value. On the interstitial route level stays as it is.
  if (next == MyScenes::WIN) GameSession::level = static_cast<Level>(GameSession::level2);
  engine::SceneManager::LoadScene(next);
}
