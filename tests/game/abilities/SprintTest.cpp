/*
 * Checks how long sprints last, what follows them and which parts of the player they affect. A
 * sprint starts from the button, through opensprintad(true), or from a SPRINT_EFFECT post; both
 * show on the "Run" preset and on a counter that starts one second below the full length. Earlier
 * button presses matter, because they decide whether a press runs or offers a video and whether a
 * potion sprint is followed by a cooldown. MakeSprint has to run after LoadLevel and before
 * anything else here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/player/FirstPersonCamera.h"
#include "engine/player/FootstepHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/abilities/SprintManager.h"
#include "game/common/GameSession.h"
#include "game/common/Messenger.h"
#include "game/match/PauseManager.h"
#include "tests/game/match/MatchTest.h"

namespace {

using match_test::MatchTest;

class SprintTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    LoadLevel();
  }

  // The level's sprint pieces, past the level's first second.
  void MakeSprint(bool onlyospital = false) {
    rig_ = MakePlayer();
    steps_ = &rig_.player->AddComponent<engine::FootstepHandler>();
    camera_ = &rig_.camera->GetGameObject().AddComponent<engine::FirstPersonCamera>();
    pause_ = &engine::GameObject::Create("PauseManager").AddComponent<PauseManager>();
    button_ = &engine::GameObject::Create("Sprint").AddComponent<engine::Button>();
    counter_ = &engine::GameObject::Create("Counter").AddComponent<engine::Text>();
    menu_ = &engine::GameObject::Create("SprintOffer").AddComponent<engine::Canvas>();
    menu_->SetEnabled(false);
    plus_ = &engine::GameObject::Create("Plus");
    plus_->SetActive(false);
    engine::GameObject& object = engine::GameObject::Create("SprintManager");
    // Inactive while the fields are filled, so the manager wakes with its button, counter, window
    // and badge already connected.
    object.SetActive(false);
    sprint_ = &object.AddComponent<SprintManager>();
    sprint_->counter = counter_;
    sprint_->buttonSprint = button_;
    sprint_->MENU = menu_;
    sprint_->plus = plus_;
    sprint_->onlyospital = onlyospital;
    object.SetActive(true);
    Seconds(1.2);
  }

  bool Running() const { return rig_.controller->presets.IsOn("Run"); }
  std::string Counter() const { return counter_->GetText(); }
  bool ButtonOn() const { return button_->Interactable(); }
  // The labels shown at once and then each second for `seconds` seconds.
  std::vector<std::string> LabelsFor(int seconds) {
    std::vector<std::string> labels{Counter()};
    for (int i = 1; i < seconds; ++i) {
      Seconds(1.0);
      labels.push_back(Counter());
    }
    return labels;
  }

  // These point at the pieces built by the last MakeSprint, so a test that loads another level has
  // to call it again before using them.
  match_test::PlayerRig rig_;
  engine::FootstepHandler* steps_ = nullptr;
  engine::FirstPersonCamera* camera_ = nullptr;
  PauseManager* pause_ = nullptr;
  engine::Button* button_ = nullptr;
  engine::Text* counter_ = nullptr;
  engine::Canvas* menu_ = nullptr;
  engine::GameObject* plus_ = nullptr;
  SprintManager* sprint_ = nullptr;
};

TEST_F(SprintTest, TheFirstPressRunsSevenSecondsAndLeavesNoCooldown) {
  MakeSprint();
  sprint_->opensprintad(true);
  EXPECT_TRUE(Running());
  EXPECT_TRUE(camera_->presets.IsOn("Run"));
  EXPECT_FALSE(ButtonOn());
  EXPECT_TRUE(plus_->ActiveSelf());
  // Seven labels take six seconds, since the first is read at once. The 0.9 below makes 6.9 s and
  // the 0.2 after it steps past the end at 7.
  EXPECT_EQ(LabelsFor(7), (std::vector<std::string>{"0:06", "0:05", "0:04", "0:03", "0:02", "0:01", "0:00"}));
  EXPECT_FLOAT_EQ(steps_->stepInterval, 0.3f);
  Seconds(0.9);
  EXPECT_TRUE(Running()) << "still running 6.9 s after the press";
  Seconds(0.2);
  EXPECT_FALSE(Running());
  EXPECT_FALSE(camera_->presets.IsOn("Run"));
  EXPECT_EQ(Counter(), "");
  EXPECT_TRUE(ButtonOn()) << "no cooldown once the button was pressed";
  EXPECT_FALSE(sprint_->isCooldownActive);
}

TEST_F(SprintTest, TheSecondPressOffersAVideoAndTheBoughtSprintRunsEightSeconds) {
  MakeSprint();
  sprint_->opensprintad(true);
  Seconds(7.1);
  ASSERT_TRUE(ButtonOn());

  sprint_->opensprintad(true);
  EXPECT_FALSE(Running());
  EXPECT_TRUE(menu_->Enabled());
  EXPECT_TRUE(pause_->IsPaused());

  // Buying does not start the sprint: it waits for the next press, which then runs it in place of
  // opening the window. The pause is lifted first, as the offer had stopped the game.
  sprint_->SprintBought();
  pause_->PauseOff();
  EXPECT_FALSE(menu_->Enabled());
  EXPECT_FALSE(plus_->ActiveSelf());
  sprint_->opensprintad(true);
  EXPECT_TRUE(Running());
  EXPECT_EQ(Counter(), "0:07");
  Seconds(7.9);
  EXPECT_TRUE(Running());
  Seconds(0.2);
  EXPECT_FALSE(Running());
  EXPECT_TRUE(plus_->ActiveSelf()) << "the badge offers the next video";

  // Without a bought sprint the window opens again; closing it only closes it.
  sprint_->opensprintad(true);
  EXPECT_TRUE(menu_->Enabled());
  sprint_->opensprintad(false);
  EXPECT_FALSE(menu_->Enabled());
}

TEST_F(SprintTest, APotionSprintRunsThirtySecondsAndCoolsDownOnlyBeforeAnyPress) {
  struct Case {
    bool pressedBefore;
    bool cooldown;
  };
  // The only difference is an earlier press of the button, left to run out for 7.1 s so that the
  // potion does not meet a running sprint. That one press is enough to drop the cooldown.
  for (const Case& c : {Case{false, true}, Case{true, false}}) {
    LoadLevel();
    MakeSprint();
    if (c.pressedBefore) {
      sprint_->opensprintad(true);
      Seconds(7.1);
    }
    Messenger::Post(Messages::SPRINT_EFFECT, true);
    EXPECT_EQ(Counter(), "0:29");
    Seconds(29.9);
    EXPECT_TRUE(Running());
    Seconds(0.2);
    EXPECT_FALSE(Running());
    EXPECT_EQ(sprint_->isCooldownActive, c.cooldown) << "pressed before: " << c.pressedBefore;
    EXPECT_EQ(ButtonOn(), !c.cooldown);
    if (c.cooldown) {
      EXPECT_EQ(Counter(), "0:58");
      // The cooldown begins at 30 s and lasts 59, which is why its label reads 0:58. This step
      // reaches 88.9 s after the potion, with the button still off; the next 0.2 passes the end at
      // 89.
      Seconds(58.8);
      EXPECT_FALSE(ButtonOn());
      Seconds(0.2);
      EXPECT_TRUE(ButtonOn());
      EXPECT_EQ(Counter(), "");
    }
    Messenger::Post(Messages::SPRINT_EFFECT, false);  // an end message starts nothing
    EXPECT_FALSE(Running());
  }
}

TEST_F(SprintTest, APotionCancelsARunningCooldownOrSprintAndRunsThirtySeconds) {
  MakeSprint();
  Messenger::Post(Messages::SPRINT_EFFECT, true);
  Seconds(30.1);
  ASSERT_TRUE(sprint_->isCooldownActive);
  // Ten seconds into the cooldown, so the potion below has to cancel one that is well short of its
  // end.
  Seconds(10.0);
  Messenger::Post(Messages::SPRINT_EFFECT, true);
  EXPECT_FALSE(sprint_->isCooldownActive);
  EXPECT_TRUE(Running());
  EXPECT_EQ(Counter(), "0:29");

  Seconds(5.0);
  Messenger::Post(Messages::SPRINT_EFFECT, true);  // a second potion starts the 30 s again
  // This is 34.9 s after the potion that began the sprint. Had the first 30 s not been dropped,
  // their end would have stopped the sprint by now.
  Seconds(29.9);
  EXPECT_TRUE(Running());
  Seconds(0.2);
  EXPECT_FALSE(Running());
}

// A third-person choice in a level without a third-person body is played, and runs, in first person.
TEST_F(SprintTest, OnlyTheControllerRunsInTheThirdPersonViewOrWhenTheCameraIsLeftAlone) {
  struct Case {
    cam view;
    bool thirdPersonBody;
    bool onlyospital;
    bool cameraRuns;
  };
  // The camera runs only when the level is played in first person and `onlyospital` is off. The
  // third case chooses third person without a body, so it counts as first person and the camera
  // runs; the controller runs in all four.
  for (const Case& c : {Case{cam::third, true, false, false}, Case{cam::fps, false, true, false},
                        Case{cam::third, false, false, true}, Case{cam::fps, false, false, true}}) {
    SCOPED_TRACE(testing::Message() << "third person chosen " << (c.view == cam::third) << ", body "
                                    << c.thirdPersonBody << ", onlyospital " << c.onlyospital);
    GameSession::mkmkmkmkm = c.view;
    LoadLevel();
    if (c.thirdPersonBody) engine::GameObject::Create("Body").SetTag("player");
    MakeSprint(c.onlyospital);
    sprint_->opensprintad(true);
    EXPECT_TRUE(Running());
    EXPECT_EQ(camera_->presets.IsOn("Run"), c.cameraRuns);
    // Lets the sprint run out before the next case replaces the level.
    Seconds(7.1);
  }
}

}  // namespace
