#pragma once
// The lose screen: reports the lost level, pays half the bags collected as coins, counts them
// up, and offers the same match again, the menu or the store.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/common/CustomSingleton.h"
#include "game/match/LeaveOnce.h"

class GameOverButtons : public CustomSingleton<GameOverButtons> {
 public:
  engine::Ref<engine::GameObject> panelNormal;
  engine::Ref<engine::GameObject> panelHalloween;
  engine::Ref<engine::Button> playAgainButton;
  engine::Ref<engine::Button> backToMenuButton;
  engine::Ref<engine::Button> goToStoreButton;

  void Awake() override;
  void Start() override;

  void PlayAgain();
  void BackToMenu();
  void GoToStore();

  int CoinsEarned() const { return coinsEarned_; }

 private:
  int coinsEarned_ = 0;
  LeaveOnce leave_;
};
