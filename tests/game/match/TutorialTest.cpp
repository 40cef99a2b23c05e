// The tutorial manager: when the tutorial applies, its tips pause and resume the game, the
// movement check lets the held-back controls in, and the HUD's tovi button asks only after the
// manager has decided, so the first Mansion match shows it as every later one does.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/common/Messenger.h"
#include "game/match/PauseManager.h"
#include "game/match/ToviButton.h"
#include "game/match/TutorialManager.h"
#include "tests/game/match/MatchTest.h"

namespace match_test {
namespace {

// Each test makes its own manager and panels on top of the loaded level, so it decides what exists
// before the first frame runs.
class TutorialTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    LoadLevel();
  }

  // Panels start hidden, so one found active later was shown by the manager or by the test itself.
  static engine::GameObject& Panel(const char* name) {
    engine::GameObject& panel = engine::GameObject::Create(name);
    panel.SetActive(false);
    return panel;
  }

  // A level holding the manager (or not) before the HUD, as the scenes are written; then its
  // first frame.
  engine::GameObject& MakeLevel(bool withManager) {
    // No frame runs until manager and button both exist, so they share their first frame, the
    // manager having been created first.
    if (withManager) engine::GameObject::Create("Tutorial").AddComponent<TutorialManager>();
    engine::GameObject& button = engine::GameObject::Create("ToviButton");
    // The label is the single entry of `all`, which the tests read to see whether the button's
    // contents are hidden.
    button.AddComponent<ToviButton>().all.emplace_back(&engine::GameObject::Create("Label"));
    button.GetComponent<ToviButton>()->all.front()->GetTransform().SetParent(&button.GetTransform(), false);
    Frames(1);
    return button;
  }
};

// The cases change one condition at a time: finished in the Mansion, then unfinished elsewhere.
// Neither condition is enough alone.
TEST_F(TutorialTest, ItAppliesOnlyToAnUnfinishedTutorialInTheMansion) {
  struct Case {
    bool finished;
    Level level;
    bool plays;
  };
  for (const Case c : {Case{false, Level::Mansion, true}, Case{true, Level::Mansion, false},
                       Case{false, Level::Hospital, false}, Case{false, Level::Prison, false}}) {
    GameSession::TutorialFinished(c.finished);
    GameSession::level = c.level;
    EXPECT_EQ(TutorialManager::ShouldPlayTutorial(), c.plays) << EnumName(c.level) << " finished " << c.finished;
  }
}

TEST_F(TutorialTest, TheFirstMansionMatchShowsTheToviButtonAsEveryLaterOne) {
  GameSession::level = Level::Mansion;
  GameSession::TutorialFinished(false);
  engine::GameObject& button = MakeLevel(true);
  // The flag was false before MakeLevel, so the manager itself marked the tutorial finished during
  // that single frame.
  EXPECT_TRUE(GameSession::TutorialFinished());
  EXPECT_TRUE(engine::PlayerPrefs::GetInt("TUTORIAL_FINISHED") != 0) << "kept for the next run";
  ASSERT_TRUE(button.ActiveSelf()) << "hidden as if the tutorial were still to come";
  // The pause is checked on the label, not on the button object, whose own active flag was read
  // just above.
  Messenger::Post(Messages::PAUSE, true);
  EXPECT_FALSE(button.GetComponent<ToviButton>()->all.front()->ActiveSelf()) << "it must hide while paused";
}

TEST_F(TutorialTest, WithoutTheManagerADueTutorialShowsTheButtonWithTheFirstTovi) {
  GameSession::level = Level::Mansion;
  GameSession::TutorialFinished(false);
  engine::GameObject& button = MakeLevel(false);
  // Nobody has marked the tutorial finished here, so the button stays hidden until the first
  // TOVI_FOUND.
  EXPECT_FALSE(button.ActiveSelf());
  Messenger::Post(Messages::TOVI_FOUND);
  EXPECT_TRUE(button.ActiveSelf());
  Messenger::Post(Messages::PAUSE, true);
  EXPECT_FALSE(button.GetComponent<ToviButton>()->all.front()->ActiveSelf());
}

TEST_F(TutorialTest, TipsPauseTheGameAndClosingOneHidesEveryPanel) {
  auto& tutorial = engine::GameObject::Create("Tutorial").AddComponent<TutorialManager>();
  tutorial.tovi = &Panel("ToviTip");
  tutorial.interaction = &Panel("InteractionTip");
  Frames(1);
  // The test shows the panel by hand, since OpenTip is not told which panel it is for. CloseTip is
  // not told either, so it has to hide them itself.
  tutorial.tovi->SetActive(true);
  tutorial.OpenTip();
  EXPECT_TRUE(tutorial.IsOpen());
  EXPECT_TRUE(PauseManager::Instance()->IsPaused());
  tutorial.CloseTip();
  EXPECT_FALSE(tutorial.IsOpen());
  EXPECT_FALSE(PauseManager::Instance()->IsPaused());
  EXPECT_FALSE(tutorial.tovi->ActiveSelf());

  GameSession::TutorialFinished(false);
  // The OpenTip above has already been counted, so the count goes back to zero along with the
  // flag.
  tutorial.tipsRevealed = 0;
  // Calls are counted even when no tip is closed between them: three bring the count from 0 to 3,
  // one short of the end.
  for (int tip = 0; tip < 3; ++tip) tutorial.OpenTip();
  EXPECT_FALSE(GameSession::TutorialFinished());
  tutorial.OpenTip();
  EXPECT_TRUE(GameSession::TutorialFinished()) << "the fourth tip ends the tutorial";
  EXPECT_EQ(tutorial.tipsRevealed, 4);

  // In the Mansion the finished flag is the one thing left that can keep the interaction tip away.
  GameSession::level = Level::Mansion;
  tutorial.CloseTip();
  tutorial.Interaction();  // the tutorial is over: no tip
  EXPECT_FALSE(tutorial.interaction->ActiveSelf());
}

TEST_F(TutorialTest, MovingAwayEndsTheMovementTipAndLetsThePauseAndSprintIn) {
  PlayerRig rig = MakePlayer();
  auto& tutorial = engine::GameObject::Create("Tutorial").AddComponent<TutorialManager>();
  tutorial.moveControls = &Panel("MoveTip");
  tutorial.sprintButton = &Panel("Sprint");
  Frames(1);
  tutorial.MoveControls();
  EXPECT_TRUE(tutorial.moveControls->ActiveSelf());
  rig.player->GetTransform().SetPosition({0.3f, 0.f, 0.f});  // 0.09 m²: not yet
  Seconds(1.0);
  EXPECT_TRUE(tutorial.IsOpen());
  EXPECT_EQ(Count(Posts(), "MOVEMENT_TUTORIAL_COMPLETED"), 0u);
  // 0.5 m gives 0.25 m² against the 0.09 m² above, so the limit lies between the two.
  rig.player->GetTransform().SetPosition({0.5f, 0.f, 0.f});
  Seconds(0.4);
  EXPECT_FALSE(tutorial.IsOpen());
  EXPECT_FALSE(tutorial.moveControls->ActiveSelf());
  EXPECT_TRUE(tutorial.sprintButton->ActiveSelf());
  // Exactly one post: the check must not announce the end again on the frames that follow.
  EXPECT_EQ(Count(Posts(), "MOVEMENT_TUTORIAL_COMPLETED"), 1u);
  // The movement tip counts as one of the four that end the tutorial.
  EXPECT_EQ(tutorial.tipsRevealed, 1);
}

}  // namespace
}  // namespace match_test
