/*
 * Wires the three buttons in Awake, then in Start sends the result event, frees the pointer, picks
 * the panel for the mode and settles the coins. PlayedMatch decides whether this visit still pays,
 * and LeaveOnce lets one button through, so later presses change neither the session nor the
 * scene.
 */
#include "game/match/GameOverButtons.h"

#include <spdlog/spdlog.h>

#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "game/common/GameSession.h"
#include "game/economy/CoinsManager.h"
#include "game/economy/CustomEvents.h"
#include "game/economy/ProgressBar.h"
#include "game/match/MouseManager.h"
#include "game/match/PauseManager.h"
#include "game/match/PlayedMatch.h"

namespace {

void SetShown(engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void GameOverButtons::Awake() {
  engine::ListenToClicks(playAgainButton, engine::Delegate<void()>::Bind<&GameOverButtons::PlayAgain>(this));
  engine::ListenToClicks(backToMenuButton, engine::Delegate<void()>::Bind<&GameOverButtons::BackToMenu>(this));
  engine::ListenToClicks(goToStoreButton, engine::Delegate<void()>::Bind<&GameOverButtons::GoToStore>(this));
}

void GameOverButtons::Start() {
  CustomEvents::SendEvent("Level finished", "Reason", "Lost", "Enemy", EnumName(GameSession::enemy), "Level",
                          EnumName(GameSession::level), "Difficulty", EnumName(GameSession::difficulty), "Mode",
                          EnumName(GameSession::mode), "Game duration", static_cast<int>(GameSession::gameDuration),
                          "Bags collected", GameSession::bagsCollected, "Tovis used", GameSession::tovisUsed);
  if (MouseManager* mouse = MouseManager::Instance()) mouse->unlockMouse();
  const bool halloween = GameSession::mode == Mode::HALLOWEEN;
  SetShown(panelHalloween, halloween);
  SetShown(panelNormal, !halloween);

  // Claimed once and kept in a local, because the claim itself marks the match as paid: a second
  // call here would answer false.
  const bool firstVisit = PlayedMatch::ClaimPayment();
  if (!firstVisit) spdlog::info("lose screen: this match was paid already; nothing is paid again");
  // Integer division drops the odd bag: 7 bags pay 3 coins, and 1 bag pays 0, which then only
  // reads the balance without earning.
  coinsEarned_ = firstVisit ? GameSession::bagsCollected / 2 : 0;
  const int balance = coinsEarned_ > 0 ? CoinsManager::EarnStoredCoins(coinsEarned_) : CoinsManager::StoredCoins();
  if (ProgressBar* bar = ProgressBar::Instance()) bar->UpdateProgressBar(coinsEarned_, balance, true);
}

void GameOverButtons::PlayAgain() {
  if (!leave_.Claim()) return;
  // Must come before the load, so the session already holds the match's choice when the next scene
  // starts.
  PlayedMatch::Replay();
  engine::SceneManager::LoadScene("PostGameAd");
}

void GameOverButtons::BackToMenu() {
  if (!leave_.Claim()) return;
  // Only a pause manager already in the scene: a new one would start paused.
  if (auto* pause = engine::FindObjectOfType<PauseManager>()) pause->PauseOff();
  engine::SceneManager::LoadScene("MenuLoader");
}

void GameOverButtons::GoToStore() {
  if (!leave_.Claim()) return;
  // Set only after the claim, so a press that comes too late cannot leave the store flag behind.
  GameSession::openStoreOnMenu = true;
  engine::SceneManager::LoadScene("MenuLoader");
}
