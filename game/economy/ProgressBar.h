#pragma once
// The result screens' coin count-up, then, when asked, the hint about the next thing to buy:
// the coins still missing, or a blinking invitation with a button to the store.
//
// The count-up shows round(sqrt(coins + 1)) + 5 steps (halves to even), one every 0.05 s, so
// 100 coins count in 15 steps over about 0.8 s.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/common/CustomSingleton.h"

class ProgressBar : public CustomSingleton<ProgressBar> {
 public:
  static constexpr float kStepSeconds = 0.05f;
  static constexpr float kBlinkSeconds = 0.5f;
  static constexpr const char* kUnlockNewFeaturesTerm = "YouCanUnlockNewFeatures";
  static constexpr const char* kCoinsLeftTerm = "OnlyCoinsLeftToUnlock";  // carries "{[coins]}"

  engine::Ref<engine::Text> progressBarLabel;              // the counting text
  engine::Ref<engine::Text> progressBarUnlockNewFeatures;  // the blinking text
  engine::Ref<engine::GameObject> onlyCoinsLeftLabel;
  engine::Ref<engine::GameObject> youCanUnlockLabel;
  engine::Ref<engine::GameObject> goToStoreButton;
  engine::Ref<engine::Text> localizationParams;  // the coins-left text, its parameter "coins" filled in

  int coins = 0;           // to count up to
  int coinsAvailable = 0;  // the balance after payment

  // Starts a count-up; one already running goes on beside it, showing the same numbers.
  void UpdateProgressBar(int c, int coinsA, bool showLabel);

  static int CountUpSteps(int coins);
  // The number shown at `step` of a count-up of `steps` to `coins`.
  static int CountUpShown(int step, int steps, int coins);

 private:
  engine::Routine CountUp(bool showLabel);
  engine::Routine Blink();
  void ShowCoinsLeft(int missing);
  void StartBlinking();

  engine::RoutineHandle blinking_;
};
