/*
 * Drives the revive offer through a small built level: a catch posts the death messages, time is
 * stepped past the offer's three-second delay, and the test then takes the offer or declines it.
 * Results are read from the posted messages, the analytics events, the pause state and the scene
 * that loads next. Connectivity, time scale and the match session are static state shared between
 * tests, so a test that changes the connection relies on the teardown to put it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/core/Time.h"
#include "engine/services/Reachability.h"
#include "engine/ui/Canvas.h"
#include "game/common/Messenger.h"
#include "game/match/ExitGate.h"
#include "game/match/PauseManager.h"
#include "game/match/ReviveManager.h"
#include "tests/game/match/ResultsTest.h"

namespace match_test {
namespace {

// The bag objective as the revive sees it: only whether the exit is open.
class StandInExit : public engine::Component, public ExitGate {
 public:
  bool open = false;
  bool CanEscape() const override { return open; }
};

// Builds the pause manager before the revive menu, and leaves out any bag objective, which a test
// adds when it needs one.
class ReviveManagerTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    LoadLevel();
    pause_ = &engine::GameObject::Create("PauseManager").AddComponent<PauseManager>();
    engine::GameObject& menu = engine::GameObject::Create("ReviveMenu");
    // The menu stays inactive until its canvas and both window references are set, so the manager
    // never becomes active half wired.
    menu.SetActive(false);
    auto& canvas = menu.AddComponent<engine::Canvas>();
    canvas.SetEnabled(false);
    revive_ = &menu.AddComponent<ReviveManager>();
    engine::GameObject& tovis = engine::GameObject::Create("MoreTovis");
    revive_->moreTovisCanvas = &tovis.AddComponent<engine::Canvas>();
    revive_->moreTovisCanvas->SetEnabled(false);
    offline_ = &engine::GameObject::Create("InternetRequired");
    offline_->SetActive(false);
    revive_->internetRequiredWindow = offline_;
    menu.SetActive(true);
    Seconds(1.1);  // past the level's first second
  }
  void TearDown() override {
    // The connection is static and the offline test leaves it switched off, so it is restored here
    // whichever way the test ended.
    engine::Reachability::SetOnline(true);
    ResultsTest::TearDown();
  }

  void Catch() {
    // As the monster's catch does: the game runs on, only the player's input goes.
    Messenger::Post(Messages::DEATH);
    Messenger::Post(Messages::INPUT_OFF);
  }

  // Declines the offer after a catch on Normal with `bags` found and the exit open or shut (no
  // objective in the level: nothing); how often ACHIEVEMENT_SO_CLOSE was posted.
  long GiveUpWith(int bags, std::optional<bool> exitOpen) {
    GameSession::difficulty = Difficulty::Normal;
    GameSession::bagsCollected = bags;
    // A value of nullopt creates no objective at all, which is a different case from an objective
    // whose exit is shut.
    if (exitOpen) engine::GameObject::Create("Objective").AddComponent<StandInExit>().open = *exitOpen;
    Catch();
    Seconds(3.1);
    // The mark is taken once the offer is open, so only what Cancel posts is counted and not the
    // messages of the catch itself.
    const size_t before = Posts().size();
    revive_->Cancel();
    const auto posts = PostsSince(before);
    return std::count(posts.begin(), posts.end(), "ACHIEVEMENT_SO_CLOSE");
  }

  // Reads the canvas that is really drawn, apart from the manager's own IsReviveMenuOpened, so the
  // two can be checked against each other.
  bool MenuShown() const { return revive_->GetGameObject().GetComponent<engine::Canvas>()->Enabled(); }

  PauseManager* pause_ = nullptr;
  ReviveManager* revive_ = nullptr;
  engine::GameObject* offline_ = nullptr;
};

TEST_F(ReviveManagerTest, TheOfferOpens3SecondsAfterTheCatch) {
  Catch();
  // 170 frames fall just short of the three seconds and 185 just past them, which pins the delay
  // from both sides.
  Frames(170);
  EXPECT_FALSE(revive_->IsReviveMenuOpened());
  Frames(15);
  EXPECT_TRUE(revive_->IsReviveMenuOpened());
  EXPECT_TRUE(MenuShown());
}

TEST_F(ReviveManagerTest, ARevivePutsInputBackBeforeTheMonsterReturns) {
  Catch();
  Seconds(3.1);
  const size_t before = Posts().size();
  revive_->ShowAd();
  const auto posts = PostsSince(before);
  auto input = std::find(posts.begin(), posts.end(), "INPUT_ON");
  auto back = std::find(posts.begin(), posts.end(), "REVIVE");
  // Both messages must be found first: with REVIVE missing, back would be the end iterator and the
  // order check below would pass for nothing.
  ASSERT_NE(input, posts.end());
  ASSERT_NE(back, posts.end());
  EXPECT_LT(input, back);
  EXPECT_FALSE(pause_->IsPaused());
  EXPECT_FALSE(MenuShown());
  EXPECT_EQ(revive_->reviveCount, 1);
  EXPECT_FALSE(revive_->isThisTheFirstRevive);
  EXPECT_EQ(Analytics("Revive - successful").size(), 1u);
}

TEST_F(ReviveManagerTest, SixRevivesAMatchThenTheSeventhCatchEndsIt) {
  for (int i = 0; i < 6; ++i) {
    Catch();
    Seconds(3.1);
    // Stops at the first catch without an offer, since ShowAd then revives nothing and the later
    // counts would mislead.
    ASSERT_TRUE(revive_->IsReviveMenuOpened()) << "catch " << i + 1;
    revive_->ShowAd();
  }
  Catch();
  Seconds(3.1);
  EXPECT_EQ(SceneAfterLoads(), "PostGameAd");
  EXPECT_EQ(Analytics("Revive - successful").size(), 6u);
}

TEST_F(ReviveManagerTest, OfflineTheMatchEndsWithNothingLeftPaused) {
  engine::Reachability::SetOnline(false);
  Catch();
  Seconds(3.1);  // the level and its pause manager are gone by now
  EXPECT_EQ(engine::Time::TimeScale(), 1.f);
  // The catch posted INPUT_OFF, so INPUT_ON has to come last or the next scene would start without
  // input.
  EXPECT_EQ(Posts().back(), "INPUT_ON");
  EXPECT_EQ(SceneAfterLoads(), "PostGameAd");
}

TEST_F(ReviveManagerTest, GivingUpWithEveryBagIsSoClose) {
  EXPECT_EQ(GiveUpWith(20, true), 1);
  EXPECT_EQ(Analytics("Revive - cancel").size(), 1u);
  // 1.1 s in the set-up and 3.1 s after the catch make 4.2 s of play, so the duration includes the
  // wait for the offer.
  EXPECT_GT(GameSession::gameDuration, 4.f);
  EXPECT_EQ(SceneAfterLoads(), "PostGameAd");
}

TEST_F(ReviveManagerTest, GivingUpEarlierIsNot) { EXPECT_EQ(GiveUpWith(19, false), 0); }

// The level's own target decides, as it does for the exit: the Prison's 9 bags open it below
// Normal's 20, and a scene may ask for more than its difficulty's count.
TEST_F(ReviveManagerTest, ThePrisonsNineBagsAreSoCloseOnNormal) { EXPECT_EQ(GiveUpWith(9, true), 1); }

TEST_F(ReviveManagerTest, ASceneAskingMoreThanItsDifficultyIsNotSoCloseAtTwentyBags) {
  // The same 20 bags as in the case that counts; only the exit differs, so the number of bags
  // alone cannot decide.
  EXPECT_EQ(GiveUpWith(20, false), 0);
}

TEST_F(ReviveManagerTest, ALevelWithoutABagObjectiveIsNeverSoClose) { EXPECT_EQ(GiveUpWith(20, std::nullopt), 0); }

TEST_F(ReviveManagerTest, ARewardWithNoOfferOpenRevivesNothing) {
  const size_t before = Posts().size();
  revive_->ShowAd();
  EXPECT_EQ(revive_->reviveCount, 0);
  EXPECT_TRUE(PostsSince(before).empty());
}

TEST_F(ReviveManagerTest, TheExtraTovisOfferNeedsTheInternet) {
  pause_->PauseOn(false);
  engine::Reachability::SetOnline(false);
  revive_->OpenWindow();
  EXPECT_TRUE(offline_->ActiveSelf());
  // Offline, the notice takes the place of the offer: the window must not count as open, and the
  // pause set above is lifted.
  EXPECT_FALSE(revive_->isOpen2);
  EXPECT_FALSE(pause_->IsPaused()) << "nothing stays paused behind the notice";

  engine::Reachability::SetOnline(true);
  // The refused attempt lifted the pause, so it is set again before the offer is opened with a
  // connection.
  pause_->PauseOn(false);
  revive_->OpenWindow();
  EXPECT_TRUE(revive_->moreTovisCanvas->Enabled());
  const size_t before = Posts().size();
  revive_->ShowAd1();
  revive_->ShowAd1();
  const auto posts = PostsSince(before);
  EXPECT_EQ(std::count(posts.begin(), posts.end(), "UPDATE_TOVIS_COUNTER"), 1) << "one reward, once";
  EXPECT_FALSE(revive_->moreTovisCanvas->Enabled());
  EXPECT_FALSE(pause_->IsPaused());
}

}  // namespace
}  // namespace match_test
