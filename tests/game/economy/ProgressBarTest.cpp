/*
 * Checks the coin count-up of the result screen and the hint about the next unlock. The stepping,
 * rounding and hint rules are tested as plain functions with tables of inputs. The ProgressBarTest
 * fixture then wires up a bar with its labels, lets frames pass and reads the texts and active
 * flags. The hint depends on the optional flags in GameSession, where an empty flag means
 * something other than a locked product.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "game/common/GameSession.h"
#include "game/economy/NextUnlockHint.h"
#include "game/economy/ProgressBar.h"
#include "tests/game/common/CommonTest.h"

namespace economy_test {
namespace {

TEST(CountUpTest, StepsAndShownNumbers) {
  struct Steps {
    int coins;
    int steps;
  };
  // The number of steps grows much more slowly than the coins: 100 coins take 15 steps, while 0, 1
  // and even -40 all take 6.
  for (const Steps& c : std::vector<Steps>{{0, 6}, {1, 6}, {3, 7}, {6, 8}, {100, 15}, {-40, 6}}) {
    EXPECT_EQ(ProgressBar::CountUpSteps(c.coins), c.steps) << c.coins << " coins";
  }
  struct Shown {
    int step, steps, coins, shown;
  };
  // The number shown is coins * step / steps, rounded. Step 1 of 15 towards 100 is 6.67 and shows
  // 7; 4.5 and 3.5 both show 4. A negative amount shows 0 instead of counting down.
  const std::vector<Shown> shown = {
      {0, 15, 100, 0},  {1, 15, 100, 7}, {15, 15, 100, 100}, {20, 15, 100, 100},  // never past the coins
      {3, 6, 1, 0},     {4, 8, 9, 4},    {4, 8, 7, 4},                            // halves go to the even one
      {3, 6, -40, 0},
  };
  for (const Shown& c : shown) {
    EXPECT_EQ(ProgressBar::CountUpShown(c.step, c.steps, c.coins), c.shown)
        << "step " << c.step << " of " << c.steps << " to " << c.coins;
  }
}

class NextUnlockHintTest : public common_test::CommonTest {};

TEST_F(NextUnlockHintTest, TheRulesOfTheHintNeverShowANegativeNumber) {
  struct Case {
    const char* what;
    std::function<void()> flags;
    int coinsAvailable;
    NextUnlockHint hint;
  };
  // Marks all six products as owned, so that a case can set one back to false and have it be the
  // only one locked.
  auto ownAll = [] {
    for (auto* flag : {&GameSession::charlieUnlocked, &GameSession::hospitalUnlocked, &GameSession::endlessUnlocked,
                       &GameSession::trickOrTreatUnlocked, &GameSession::doubleEnemyUnlocked, &GameSession::dogUnlocked})
      *flag = true;
  };
  using enum NextUnlockHintKind;
  // The missing coins are the price less the balance: 300 - 120 = 180 with no flag filled, 100 -
  // 60 = 40 for a locked mode, 300 - 299 = 1 for charlie. A balance equal to the price already
  // blinks. Once a flag is known and none is false, there is no hint, even if the other flags are
  // still empty.
  const std::vector<Case> cases = {
      {"never filled", [] {}, 120, {CoinsLeft, 180}},
      {"never filled, the balance covers 300", [] {}, 450, {Blink, 0}},
      {"endless known locked", [] { GameSession::endlessUnlocked = false; }, 250, {Blink, 0}},
      {"trick-or-treat known locked", [] { GameSession::trickOrTreatUnlocked = false; }, 60, {CoinsLeft, 40}},
      {"a mode at exactly its price", [] { GameSession::endlessUnlocked = false; }, 100, {Blink, 0}},
      {"charlie known locked", [&] { ownAll(); GameSession::charlieUnlocked = false; }, 299, {CoinsLeft, 1}},
      {"dog known locked", [&] { ownAll(); GameSession::dogUnlocked = false; }, 300, {Blink, 0}},
      {"everything owned", ownAll, 5, {None, 0}},
      {"only endless known, owned", [] { GameSession::endlessUnlocked = true; }, 5, {None, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The flags are static and would carry over from the case before, so the reset has to come
    // before c.flags().
    ResetGameState();
    c.flags();
    EXPECT_EQ(ChooseNextUnlockHint(c.coinsAvailable), c.hint);
  }
}

// A result screen with its count-up, its hint labels and the store button, all hidden at first.
class ProgressBarTest : public common_test::CommonTest {
 protected:
  void SetUp() override {
    CommonTest::SetUp();
    // The hint sentence is read from these localisation files, so they must be loaded before a
    // test compares it.
    engine::Localization::Load(std::filesystem::path(HORROR_ECONOMY_CONTENT_DIR) / "localization");
    bar_ = &engine::GameObject::Create("ProgressBar").AddComponent<ProgressBar>();
    bar_->progressBarLabel = &engine::GameObject::Create("Count").AddComponent<engine::Text>();
    coinsLeft_ = &Hidden("OnlyCoinsLeft");
    youCanUnlock_ = &Hidden("YouCanUnlock");
    store_ = &Hidden("GoToStore");
    bar_->onlyCoinsLeftLabel = coinsLeft_;
    bar_->youCanUnlockLabel = youCanUnlock_;
    bar_->goToStoreButton = store_;
    // The text sits on the hidden object itself, so turning that object on is what shows the
    // sentence.
    bar_->localizationParams = &coinsLeft_->AddComponent<engine::Text>();
    bar_->progressBarUnlockNewFeatures = &youCanUnlock_->AddComponent<engine::Text>();
  }
  void TearDown() override {
    // The loaded texts are global and would otherwise still be there for the next test.
    engine::Localization::Clear();
    CommonTest::TearDown();
  }

  // Starts inactive, so an object found active later was turned on by the bar.
  static engine::GameObject& Hidden(std::string name) {
    auto& object = engine::GameObject::Create(std::move(name));
    object.SetActive(false);
    return object;
  }
  std::string Count() const { return bar_->progressBarLabel->GetText(); }

  ProgressBar* bar_ = nullptr;
  engine::GameObject* coinsLeft_ = nullptr;
  engine::GameObject* youCanUnlock_ = nullptr;
  engine::GameObject* store_ = nullptr;
};

TEST_F(ProgressBarTest, CoinsCountUpAStepEveryTwentiethOfASecond) {
  bar_->UpdateProgressBar(100, 1000, false);
  // Read before any frame has run: the count must show 0 straight away.
  std::vector<std::string> shown = {Count()};
  double lastChange = 0.0;
  while (Rt().GetClock().time < 1.5) {
    Frames(1);
    // Keeps only changes, so the list doesn't depend on how many frames a step lasts, yet a
    // skipped number would still be noticed.
    if (Count() != shown.back()) {
      shown.push_back(Count());
      lastChange = Rt().GetClock().time;
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"0", "7", "13", "20", "27", "33", "40", "47", "53", "60", "67", "73", "80",
                                             "87", "93", "100"}));
  EXPECT_NEAR(lastChange, 15 * ProgressBar::kStepSeconds, 0.06);
  EXPECT_FALSE(coinsLeft_->ActiveSelf() || youCanUnlock_->ActiveSelf() || store_->ActiveSelf()) << "no hint asked for";
}

TEST_F(ProgressBarTest, AShortBalanceShowsTheCoinsMissingInTheLocalisedText) {
  GameSession::charlieUnlocked = false;
  // Zero coins still take 6 steps, which is why the hint is not there after 0.3 seconds but is
  // after 0.5.
  bar_->UpdateProgressBar(0, 120, true);
  Seconds(0.3);
  EXPECT_FALSE(coinsLeft_->ActiveSelf()) << "the hint waits for the count-up";
  Seconds(0.2);
  EXPECT_TRUE(coinsLeft_->ActiveSelf());
  EXPECT_FALSE(youCanUnlock_->ActiveSelf());
  EXPECT_EQ(bar_->localizationParams->GetText(), "Only 180 coins left to unlock something new!");
}

TEST_F(ProgressBarTest, ACoveredPriceBlinksTheInvitationEveryHalfSecond) {
  GameSession::endlessUnlocked = false;
  // Endless costs 100, so a balance of 250 covers it and the bar blinks instead of naming missing
  // coins.
  bar_->UpdateProgressBar(10, 250, true);
  Seconds(0.6);
  ASSERT_TRUE(youCanUnlock_->ActiveSelf());
  EXPECT_TRUE(store_->ActiveSelf());
  EXPECT_FALSE(coinsLeft_->ActiveSelf());
  const std::string invitation = "You can unlock new features!";
  std::vector<std::string> seen;
  // The samples are one blink apart and have to alternate. Whether the first falls on the text or
  // on the gap depends on the moment of sampling, so both orders pass.
  for (int i = 0; i < 4; ++i) {
    seen.push_back(bar_->progressBarUnlockNewFeatures->GetText());
    Seconds(ProgressBar::kBlinkSeconds);
  }
  EXPECT_TRUE(seen == (std::vector<std::string>{invitation, "", invitation, ""}) ||
              seen == (std::vector<std::string>{"", invitation, "", invitation}))
      << seen[0] << " | " << seen[1] << " | " << seen[2] << " | " << seen[3];

  bar_->UpdateProgressBar(10, 250, true);  // the double-coins video restarts it
  Seconds(1.0);
  EXPECT_TRUE(youCanUnlock_->ActiveSelf()) << "one blink, not two cancelling each other";
}

TEST_F(ProgressBarTest, ASecondCountUpRunsBesideTheFirstAndEndsOnItsNumber) {
  bar_->UpdateProgressBar(50, 0, false);
  Seconds(0.1);
  // The first count is still running at 0.1 seconds. The second starts later and aims higher, so
  // its 100 has to be the last number written.
  bar_->UpdateProgressBar(100, 0, false);
  Seconds(1.5);
  EXPECT_EQ(Count(), "100");
}

}  // namespace
}  // namespace economy_test
