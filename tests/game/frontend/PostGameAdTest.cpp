// The interstitial screen: where it leads from the menu and from a match, that it runs one
// scene load at a time, and that a replay from a result screen never reaches that result again.
#include <gtest/gtest.h>

#include "FrontendTest.h"
#include "engine/core/ContentFolder.h"
#include "engine/core/Time.h"
#include "engine/text/Localization.h"
#include "game/economy/AdStaticState.h"

namespace frontend_test {
namespace {

class PostGameAdTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    AdStaticState::adsEnabled = false;
    engine::Localization::Clear();
    engine::Localization::Load(engine::ContentFolderFromEnvironment() / "localization");
  }
  void TearDown() override {
    engine::Localization::Clear();
    FrontendTest::TearDown();
  }

  // The screen as its scene holds it, leading on to `sceneToLoad`, then `seconds` of it.
  PostGameAd& Pass(double seconds = 8.0, std::string sceneToLoad = "Intro") {
    OpenScreen();
    engine::GameObject& go = engine::GameObject::Create("PostGameAd");
    go.SetActive(false);
    auto& screen = go.AddComponent<PostGameAd>();
    screen.sceneToLoad = std::move(sceneToLoad);
    screen.TEC = &MakeText("Objective");
    screen.pleaseWait = &MakeText("PleaseWait");
    screen.alllevels.resize(3);
    screen.alllevels[2] = &engine::GameObject::Create("HospitalV2Picture");
    screen.alllevels[2]->SetActive(false);
    go.SetActive(true);
    Seconds(seconds);
    return screen;
  }
  // The match that has just ended, as a level start leaves the session.
  static void EndMatch(bool won) {
    ++GameSession::playCounter;
    GameSession::menuReturnFlag = false;
    GameSession::levelWon = won;
  }
};

TEST_F(PostGameAdTest, AfterAMatchTheResultSceneFollowsAndTheWinIsConsumed) {
  struct Case {
    bool won;
    Mode mode;
    const char* result;
  };
  for (const Case c : {Case{true, Mode::STANDARD, "Win"}, Case{false, Mode::ENDLESS, "Win"},
                       Case{false, Mode::STANDARD, "Over"}}) {
    GameSession::mode = c.mode;
    EndMatch(c.won);
    Pass(1.0);
    EXPECT_EQ(ScenesAfterScreen(), Strings{c.result}) << c.won << " " << EnumName(c.mode);
    EXPECT_FALSE(GameSession::levelWon);
    EXPECT_FALSE(GameSession::menuReturnFlag);
  }
}

TEST_F(PostGameAdTest, FromTheMenuTheMansionLoadsOnceByItsOwnRoutine) {
  GameSession::menuReturnFlag = true;
  PostGameAd& screen = Pass(2.5);
  EXPECT_EQ(screen.sceneToLoad, "Mansion");
  EXPECT_EQ(ScenesAfterScreen(), Strings{}) << "the map loads 3 s after the screen starts";
  Seconds(5);
  EXPECT_EQ(ScenesAfterScreen(), Strings{"Mansion"}) << "a background load ran beside the routine's";
  EXPECT_TRUE(PostGameAd::map[1]);
  EXPECT_EQ(PostGameAd::lvl2, 1);
}

TEST_F(PostGameAdTest, AMapWithAPictureGoesThroughTheIntroFirstAndDirectlyLater) {
  GameSession::menuReturnFlag = true;
  GameSession::level = Level::HOSPITALv2;
  PostGameAd& first = Pass(1.5);
  EXPECT_TRUE(first.alllevels[2]->ActiveSelf()) << "the map's picture on its first play";
  EXPECT_TRUE(GameSession::quitFlag);
  Seconds(5);
  EXPECT_EQ(ScenesAfterScreen(), Strings{"Intro"});

  GameSession::quitFlag = false;  // the next play button
  Pass(8.0);
  EXPECT_EQ(ScenesAfterScreen(), Strings{"HOSPITALv2"}) << "the later play leads to the map alone";
}

TEST_F(PostGameAdTest, ASecondPassWithTheQuitFlagStillSetGoesBackToTheMenu) {
  GameSession::menuReturnFlag = true;
  GameSession::quitFlag = true;
  GameSession::level = Level::HOSPITALv2;
  Pass();
  EXPECT_EQ(ScenesAfterScreen(), Strings{"MenuLoader"});
  EXPECT_FALSE(GameSession::menuReturnFlag);
}

TEST_F(PostGameAdTest, PlayingAgainFromTheResultLeadsToTheMapNotToTheResult) {
  EndMatch(false);
  Pass(1.0);
  ASSERT_EQ(ScenesAfterScreen(), Strings{"Over"});

  GameSession::quitFlag = false;  // "play again" on the lose screen, which takes the menu's road
  GameSession::menuReturnFlag = true;
  Pass();
  EXPECT_EQ(ScenesAfterScreen(), Strings{"Mansion"}) << "the lost match was paid out a second time";
  for (const auto& event : Logged("analytics"))
    EXPECT_NE(event["name"], "Level finished") << "the lost match was reported again as a quit";

  EndMatch(false);  // that match is lost as well: its own result follows
  Pass(1.0);
  EXPECT_EQ(ScenesAfterScreen(), Strings{"Over"});
}

TEST_F(PostGameAdTest, TheObjectiveCountsTheBagsAndAQuitIsReported) {
  GameSession::difficulty = Difficulty::Nightmare;
  GameSession::menuReturnFlag = true;
  GameSession::leftMatchForMenu = true;  // the pause menu's way out
  GameSession::bagsCollected = 4;
  GameSession::gameDuration = 61.7f;
  PostGameAd& screen = Pass(0.1);
  EXPECT_EQ(screen.TEC->GetText(), "Find 30 bags to win");
  GameSession::difficulty = Difficulty::Normal;
  screen.DD();
  EXPECT_EQ(screen.TEC->GetText(), "Find 20 bags to win");
  ASSERT_TRUE(engine::Localization::SetCurrentLanguage("German"));
  screen.DD();
  EXPECT_EQ(screen.TEC->GetText(), "Finde 20 Säcke, um zu gewinnen") << "in the player's language";

  const auto events = Logged("analytics");
  auto quit = std::find_if(events.begin(), events.end(), [](const auto& e) { return e["name"] == "Level finished"; });
  ASSERT_NE(quit, events.end());
  EXPECT_EQ((*quit)["params"]["Reason"], "Quit to menu");
  EXPECT_EQ((*quit)["params"]["Game duration"], 61);
  EXPECT_EQ((*quit)["params"]["Bags collected"], 4);
}

// The store sets the menu's flag at every start of the menu: a Play from there is no quit.
TEST_F(PostGameAdTest, APlayFromTheMenuReportsAQuitOnlyAfterAMatchWasLeftForIt) {
  GameSession::menuReturnFlag = true;
  Pass(0.1);
  for (const auto& event : Logged("analytics")) EXPECT_NE(event["name"], "Level finished") << "no match was left";

  GameSession::leftMatchForMenu = true;
  Pass(0.1);
  Pass(0.1);  // and the next play, without another match left for the menu
  const auto events = Logged("analytics");
  EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const auto& e) { return e["name"] == "Level finished"; }), 1);
  EXPECT_TRUE(GameSession::menuReturnFlag) << "the route from the menu to the map is the menu flag's, as before";
}

TEST_F(PostGameAdTest, WithAdvertisingTheInterstitialIsAskedForAndTheRoadGoesOn) {
  AdStaticState::adsEnabled = true;
  EndMatch(true);
  Pass(1.5);  // the older facade never has one to show, so the road goes on without it
  EXPECT_EQ(ScenesAfterScreen(), Strings{"Win"});
}

}  // namespace
}  // namespace frontend_test
