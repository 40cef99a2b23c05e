/*
 * Counts a label up to the coins earned and then, if asked, turns the balance into one of two
 * hints. UpdateProgressBar stores the numbers and starts the routine, which chooses the hint only
 * after its last step. The blinking runs as a routine of its own with no end, and its handle keeps
 * it single.
 */
#include "game/economy/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Localization.h"
#include "game/common/Utils.h"
#include "game/economy/NextUnlockHint.h"

namespace {

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// For 1000 coins the root of 1001 is about 31.6, which gives 32 + 5 = 37 steps. Zero or negative
// coins still give 6, so the division in CountUpShown never meets a zero from here.
int ProgressBar::CountUpSteps(int coins) {
  // The default rounding mode rounds halves to the even neighbour.
  return static_cast<int>(std::nearbyint(std::sqrt(static_cast<double>(std::max(coins, 0)) + 1.0))) + 5;
}

// Step 5 of 15 towards 100 shows 33, and the last step shows the full total.
int ProgressBar::CountUpShown(int step, int steps, int coins) {
  const double fraction = std::clamp(static_cast<double>(step) / steps, 0.0, 1.0);
  return static_cast<int>(std::nearbyint(fraction * std::max(coins, 0)));
}

void ProgressBar::UpdateProgressBar(int c, int coinsA, bool showLabel) {
  coins = c;
  coinsAvailable = coinsA;
  StartRoutine(CountUp(showLabel));
}

engine::Routine ProgressBar::CountUp(bool showLabel) {
  SetText(progressBarLabel, "0");
  // The step count is fixed here, but coins is read again at each step, so a later call also
  // redirects this count-up to its new total.
  const int steps = CountUpSteps(coins);
  for (int i = 0; i <= steps; ++i) {
    SetText(progressBarLabel, std::to_string(CountUpShown(i, steps, coins)));
    co_await Bibloteka::Utils::GetDelay(kStepSeconds);
  }
  if (!showLabel) co_return;
  const NextUnlockHint hint = ChooseNextUnlockHint(coinsAvailable);
  if (hint.kind == NextUnlockHintKind::CoinsLeft) ShowCoinsLeft(hint.coinsLeft);
  if (hint.kind == NextUnlockHintKind::Blink) StartBlinking();
}

void ProgressBar::ShowCoinsLeft(int missing) {
  Show(onlyCoinsLeftLabel, true);
  Show(youCanUnlockLabel, false);
  SetText(localizationParams, engine::Localization::ApplyParameters(engine::Localization::GetTranslation(kCoinsLeftTerm),
                                                                    {{"coins", std::to_string(missing)}}));
}

void ProgressBar::StartBlinking() {
  Show(onlyCoinsLeftLabel, false);
  Show(youCanUnlockLabel, true);
  Show(goToStoreButton, true);
  SetText(progressBarUnlockNewFeatures, engine::Localization::GetTranslation(kUnlockNewFeaturesTerm));
  // A second blink beside the first would switch the same text on its own rhythm.
  if (!blinking_.IsRunning()) blinking_ = StartRoutine(Blink());
}

engine::Routine ProgressBar::Blink() {
  // The text is already showing when the loop starts, so the first change after the wait clears
  // it.
  for (bool shown = true;; shown = !shown) {
    co_await Bibloteka::Utils::GetDelay(kBlinkSeconds);
    SetText(progressBarUnlockNewFeatures, shown ? "" : engine::Localization::GetTranslation(kUnlockNewFeaturesTerm));
  }
}
