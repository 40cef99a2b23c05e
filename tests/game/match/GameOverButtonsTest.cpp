/*
 * Tests the lose screen: the coins it pays, the event it reports and where its buttons lead. A
 * test starts a match, sets the session's results by hand, opens the screen and then reads coins,
 * logged events and scene loads. Payment and report happen as the screen opens, so the results
 * must be set after StartMatch() and before OpenOver().
 */
#include <gtest/gtest.h>

#include "tests/game/match/ResultsTest.h"

namespace match_test {
namespace {

class GameOverButtonsTest : public ResultsTest {};

TEST_F(GameOverButtonsTest, HalfTheBagsArePaid) {
  struct Case {
    int bags;
    int coins;
  };
  // Half is rounded down: 5 bags pay 2 coins and a single bag pays none.
  for (const Case c : {Case{5, 2}, Case{1, 0}, Case{0, 0}, Case{20, 10}}) {
    SCOPED_TRACE(c.bags);
    StartMatch(Level2::Mansion, Enemy::Krasue, Mode::STANDARD, Difficulty::Normal);
    GameSession::bagsCollected = c.bags;
    // A starting balance other than zero tells adding from overwriting: 5 bags must leave 7 + 2 =
    // 9.
    SetCoins(7);
    // The log grows over the cases, so the event is checked as a difference from this count.
    const size_t coinEvents = Analytics("Coins").size();
    EXPECT_EQ(OpenOver().CoinsEarned(), c.coins);
    EXPECT_EQ(Coins(), 7 + c.coins);
    EXPECT_EQ(Analytics("Coins").size(), coinEvents + (c.coins > 0 ? 1 : 0)) << "nothing earned, nothing sent";
  }
}

TEST_F(GameOverButtonsTest, TheLossIsReportedWithItsBags) {
  StartMatch(Level2::Mansion, Enemy::Dog, Mode::STANDARD, Difficulty::Casual);
  GameSession::bagsCollected = 4;
  // The fraction is cut off, not rounded: 99.9 seconds are reported as 99.
  GameSession::gameDuration = 99.9f;
  OpenOver();
  const auto finished = Analytics("Level finished");
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0]["Reason"], "Lost");
  EXPECT_EQ(finished[0]["Enemy"], "Dog");
  EXPECT_EQ(finished[0]["Bags collected"], 4);
  EXPECT_EQ(finished[0]["Game duration"], 99);
}

TEST_F(GameOverButtonsTest, PlayAgainStartsTheSameMatchAndPaysItOnce) {
  SetCoins(0);
  StartMatch(Level2::Factory, Enemy::Witch, Mode::PIXEL, Difficulty::Easy);
  GameSession::level = Level::Factory;
  // Differs on purpose from the Witch the match began with. PlayAgain() must bring back the enemy
  // chosen at the start, not the one now in the session.
  GameSession::enemy = Enemy::Krasue;
  GameSession::quitFlag = true;
  GameSession::bagsCollected = 8;
  OpenOver().PlayAgain();
  EXPECT_EQ(SceneAfterLoads(), "PostGameAd");
  EXPECT_EQ(GameSession::level2, Level2::Factory);
  EXPECT_EQ(GameSession::enemy, Enemy::Witch);
  EXPECT_EQ(GameSession::mode, Mode::PIXEL);
  EXPECT_EQ(GameSession::difficulty, Difficulty::Easy);
  EXPECT_FALSE(GameSession::quitFlag);
  // Half of the 8 bags, paid when the screen opened and not again by the button.
  EXPECT_EQ(Coins(), 4);
  // Should the road lead to the lose screen again before a new match, it pays nothing.
  EXPECT_EQ(OpenOver().CoinsEarned(), 0);
  EXPECT_EQ(Coins(), 4);
}

TEST_F(GameOverButtonsTest, TheFirstButtonPressedLeadsOnAndTheOthersWait) {
  StartMatch(Level2::Mansion, Enemy::Krasue, Mode::STANDARD, Difficulty::Normal);
  GameOverButtons& screen = OpenOver();
  // Counted once the screen is open, so that only loads caused by the buttons make a difference.
  const size_t loads = Logged("scene").size();
  // Two fingers in one frame: "play again" and the store.
  screen.PlayAgain();
  screen.GoToStore();
  screen.BackToMenu();
  EXPECT_EQ(SceneAfterLoads(), "PostGameAd");
  EXPECT_EQ(Logged("scene").size(), loads + 1) << "one scene load";
  // The store button must be turned away before it sets its flag, or the next visit to the menu
  // would open the store.
  EXPECT_FALSE(GameSession::openStoreOnMenu);
}

TEST_F(GameOverButtonsTest, TheHalloweenPanelInTheHalloweenMode) {
  for (Mode mode : {Mode::STANDARD, Mode::HALLOWEEN}) {
    StartMatch(Level2::Mansion, Enemy::Krasue, mode, Difficulty::Normal);
    ASSERT_TRUE(Rt().Scenes().LoadNow("Over"));
    auto& normal = engine::GameObject::Create("Normal");
    auto& halloween = engine::GameObject::Create("Halloween");
    auto& screenObject = engine::GameObject::Create("GameOver");
    // Built by hand and kept inactive until both panels are assigned, since the screen picks its
    // panel when it comes alive.
    screenObject.SetActive(false);
    auto& screen = screenObject.AddComponent<GameOverButtons>();
    screen.panelNormal = &normal;
    screen.panelHalloween = &halloween;
    screenObject.SetActive(true);
    Frames(1);
    EXPECT_EQ(halloween.ActiveSelf(), mode == Mode::HALLOWEEN);
    EXPECT_EQ(normal.ActiveSelf(), mode != Mode::HALLOWEEN);
  }
}

}  // namespace
}  // namespace match_test
