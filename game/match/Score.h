#pragma once
// The win screen: pays the coins of the win (twice on the day's first win), keeps the best
// escape time or endless score, the lifetime bag count and the achievement tasks, unlocks the
// hospital after the first win, reports the finished level and offers to double the coins for
// a rewarded video. Its buttons go back to the menu, to the store, or into the same match again.
#include <ctime>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/CustomSingleton.h"
#include "game/common/Difficulty.h"
#include "game/common/Enemy.h"
#include "game/common/GameState.h"
#include "game/common/Mode.h"
#include "game/match/LeaveOnce.h"

class Score : public CustomSingleton<Score> {
 public:
  static constexpr float kNoBestTime = 9999.f;

  // The picture number of the monster of the match, set as the level starts; 0 for none.
  static inline int ffenemy = 0;
  // Today's local date; replaced by tests.
  static inline std::tm (*localDate)() = nullptr;

  engine::Ref<engine::GameObject> normalPanel;
  engine::Ref<engine::GameObject> endlessPanel;
  engine::Ref<engine::Text> currentTime;
  engine::Ref<engine::Text> bestTimeLabel;
  engine::Ref<engine::Text> endlessScore;
  engine::Ref<engine::Text> endlessBestScore;
  engine::Ref<engine::GameObject> doubleYourScore;  // the double-coins button
  engine::Ref<engine::GameObject> mansionBackground;
  engine::Ref<engine::GameObject> hospitalBackground;
  engine::Ref<engine::GameObject> enemyCharlie;
  engine::Ref<engine::GameObject> enemyDog;
  std::vector<engine::Ref<engine::GameObject>> Enemys;  // by picture number - 1
  engine::Ref<engine::GameObject> hospitalUnlockedPanel;
  engine::Ref<engine::Button> backToMenuButton;
  engine::Ref<engine::Button> playAgainButton;
  engine::Ref<engine::Button> continueButton;
  engine::Ref<engine::Button> goToStoreButton;
  int bagsCollectedStart = 0;  // the lifetime bag count when none is stored

  void Awake() override;
  void Start() override;

  void BackToMenu();
  void PlayAgain();
  void ContinueToHospital();
  void GoToStore();
  void WatchAVideo();

  // 2 on the first win of a calendar day (the whole date: another year is another day), else 1.
  static int IsTheFirstWinOfTheDay();

  // The coins a win pays before the daily doubling; the sandbox pays half of it, undoubled.
  static int BaseCoins(Enemy enemy, Mode mode, Difficulty difficulty, int bagsCollected, int halloweenMultiplier);
  // "mm:ss" of the minutes and seconds of `seconds`; hours are dropped.
  static std::string MinutesSeconds(float seconds);

  int CoinsEarned() const { return coinsEarned_; }

 private:
  static void ResetState();
  static inline const bool stateResetRegistered_ = RegisterGameStateReset(&ResetState);

  void CountBags();
  void StoreTasks() const;
  void ShowMonster();
  void ShowTimes(bool sandbox);
  void ShowEndless();
  int Pay(int base);
  bool UnlockHospital();
  void OnDoubleCoinsVideo(bool watched);

  int coinsEarned_ = 0;
  int balance_ = 0;
  bool paid_ = false;            // this screen paid the match (not a second visit)
  bool videoRequested_ = false;  // the double-coins video was asked for
  LeaveOnce leave_;
};
