// The Mansion's HUD and scene switches as the game loads them: the labels show what the level
// posts, the touch controls follow the input and the pause, and the Halloween dressing, the
// desktop hint and the piano come and go by mode, platform and map.
#include <gtest/gtest.h>

#include <string>

#include "app/DesktopControls.h"
#include "app/GameSetup.h"
#include "engine/core/GameObject.h"
#include "engine/input/Joystick.h"
#include "engine/player/FirstPersonInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/GameSession.h"
#include "game/common/GameState.h"
#include "game/common/Messenger.h"
#include "game/match/PauseManager.h"
#include "tests/support/EngineTest.h"

namespace {

class MansionHudTest : public engine::testing::EngineTest {
 protected:
  MansionHudTest() {
    ResetGameState();
    InstallGame(Rt(), {});
  }
  ~MansionHudTest() override { ResetGameState(); }

  // With the session as the test set it; again for a second case of the same test.
  void Load() {
    ASSERT_TRUE(Rt().Scenes().LoadNow("Mansion"));
    Frames(1);
  }
  static engine::GameObject* Object(const char* path) { return engine::GameObject::Find(path); }
  static std::string TextAt(const char* path) {
    engine::GameObject* object = Object(path);
    auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : "(no text at " + std::string(path) + ")";
  }
  static bool ActiveInHierarchy(const char* path) {
    // Find sees active objects only.
    return Object(path) != nullptr;
  }
};

TEST_F(MansionHudTest, FeedbackShowsOverItsBackgroundAndGoesThreeSecondsLater) {
  Load();
  auto* background = Object("HUD/Feedback")->GetComponent<engine::Image>();
  ASSERT_NE(background, nullptr);
  EXPECT_FALSE(background->Enabled()) << "nothing to say at the start";
  Messenger::Post(Messages::FEEDBACK_LABEL, "The door won't open.");
  EXPECT_EQ(TextAt("HUD/Feedback/Text"), "The door won't open.");
  EXPECT_TRUE(background->Enabled());
  Seconds(3.1);
  EXPECT_EQ(TextAt("HUD/Feedback/Text"), "");
  EXPECT_FALSE(background->Enabled());
}

TEST_F(MansionHudTest, TheEndlessCounterIsThereOnlyInTheEndlessMode) {
  Load();
  EXPECT_FALSE(ActiveInHierarchy("HUD/EndlessCounter"));
}

TEST_F(MansionHudTest, TheEndlessCounterCountsTheBagsFound) {
  GameSession::mode = Mode::ENDLESS;
  Load();
  EXPECT_EQ(TextAt("HUD/EndlessCounter"), "Bags collected: 0");
  Messenger::Post(Messages::MONEY_BAG_FOUND);
  EXPECT_EQ(TextAt("HUD/EndlessCounter"), "Bags collected: 1");
}

TEST_F(MansionHudTest, TheStickAndThePadFollowTheInputAndHideWhilePaused) {
  Load();
  Seconds(1.1);  // past the first second, in which the level always runs
  auto* stick = Object("HUD/Controls/Touch Joystick")->GetComponent<engine::Joystick>();
  ASSERT_NE(stick, nullptr);
  EXPECT_TRUE(stick->Interactable());
  PauseManager::Instance()->ShowMenu();
  EXPECT_FALSE(stick->Interactable());
  EXPECT_FALSE(ActiveInHierarchy("HUD/Controls")) << "the pause menu stands alone";
  EXPECT_FALSE(ActiveInHierarchy("HUD/Objective"));
  PauseManager::Instance()->HideMenu();
  EXPECT_TRUE(stick->Interactable());
  EXPECT_TRUE(ActiveInHierarchy("HUD/Controls/Touch Joystick"));
  EXPECT_TRUE(ActiveInHierarchy("HUD/Objective"));
}

TEST_F(MansionHudTest, TheDynamicStickRegionTakesTouchesOnlyWithTheOptionOn) {
  Load();
  auto* region = Object("HUD/Controls/DynamicStickRegion")->GetComponent<engine::Joystick>();
  ASSERT_NE(region, nullptr);
  EXPECT_FALSE(region->Interactable());
  GameSession::DynamicJoystickEnabled(true);
  Messenger::Post(Messages::DYNAMIC_JOYSTICK_OPTION_CHANGED);
  EXPECT_TRUE(region->Interactable());
}

TEST_F(MansionHudTest, TheTouchBuildHidesTheDesktopHintAndKeepsItsControls) {
  Load();
  EXPECT_FALSE(ActiveInHierarchy("HUD/Controls/KeyHints"));
  EXPECT_TRUE(ActiveInHierarchy("HUD/Controls/LookPad"));
}

TEST_F(MansionHudTest, TheHalloweenDressingIsOutOnlyInTheHalloweenMode) {
  for (Mode mode : {Mode::STANDARD, Mode::HALLOWEEN}) {
    SCOPED_TRACE(std::string(EnumName(mode)));
    GameSession::mode = mode;
    GameSession::halloweenMultiplier = 4;
    Load();
    EXPECT_EQ(ActiveInHierarchy("HalloweenDressing/Pumpkin_0"), mode == Mode::HALLOWEEN);
    EXPECT_EQ(GameSession::halloweenMultiplier, 1) << "every level starts counting the treats again";
  }
}

// Read from where the player is: the sprint button runs them at the "Run" preset's 1.8 times
// the walk from the press to seven seconds on, and then they walk again.
TEST_F(MansionHudTest, TheSprintButtonRunsThePlayerForSevenSeconds) {
  constexpr float kRun = 1.8f;
  GameSession::enemy = Enemy::Sandbox;  // nobody in the south hall's way
  Load();
  Seconds(1.1);
  engine::GameObject* player = engine::GameObject::FindWithTag("Player");
  ASSERT_NE(player, nullptr);
  auto* input = player->GetComponent<engine::FirstPersonInput>();
  ASSERT_NE(input, nullptr);
  // Metres a second along the hall over 0.8 s, once up to speed.
  const auto speed = [&](engine::Vector3 way) {
    input->SetScriptedMove(way);
    Seconds(0.1);
    const engine::Vector3 before = player->GetTransform().Position();
    Seconds(0.8);
    input->SetScriptedMove(std::nullopt);
    const engine::Vector3 moved = player->GetTransform().Position() - before;
    return engine::Vector3{moved.x, 0.f, moved.z}.Magnitude() / 0.8f;
  };
  const float walk = speed(engine::Vector3::Right());
  ASSERT_GT(walk, 0.5f) << "the player does not walk";
  auto* sprint = Object("HUD/Sprint")->GetComponent<engine::Button>();
  ASSERT_NE(sprint, nullptr);
  sprint->onClick.Invoke();
  EXPECT_NEAR(speed(engine::Vector3::Right()) / walk, kRun, 0.1f) << "at the press";
  Seconds(5.1);
  EXPECT_NEAR(speed(engine::Vector3::Left()) / walk, kRun, 0.1f) << "six seconds on";
  Seconds(0.2);
  EXPECT_NEAR(speed(engine::Vector3::Left()) / walk, 1.f, 0.05f) << "after the seventh second";
}

TEST_F(MansionHudTest, TheActionButtonsLeaveTheRevivesOfferAlone) {
  Load();
  Seconds(1.1);
  auto* tovis = Object("HUD/ToviButton")->GetComponent<engine::Image>();
  ASSERT_NE(tovis, nullptr);
  Messenger::Post(Messages::DEATH);  // as a catch does; the offer follows
  EXPECT_FALSE(ActiveInHierarchy("HUD/Sprint"));
  EXPECT_FALSE(tovis->Enabled());
  Messenger::Post(Messages::REVIVE);
  EXPECT_TRUE(ActiveInHierarchy("HUD/Sprint"));
  EXPECT_TRUE(tovis->Enabled());
}

// A captured pointer taps the middle of the screen: every offer with buttons elsewhere frees it.
TEST_F(MansionHudTest, ThePointerIsFreeWhileTheMatchIsPausedOrThePlayerCaught) {
  const auto& controls = static_cast<DesktopControls&>(Rt().AddSubsystem(std::make_unique<DesktopControls>()));
  Load();
  Seconds(1.1);
  EXPECT_TRUE(controls.WantsPointerCaptured()) << "the mouse looks around";
  PauseManager::Instance()->ShowMenu();
  Frames(1);
  EXPECT_FALSE(controls.WantsPointerCaptured()) << "the pause menu";
  PauseManager::Instance()->HideMenu();
  Frames(1);
  EXPECT_TRUE(controls.WantsPointerCaptured());
  Messenger::Post(Messages::INPUT_OFF);  // a catch, with the revive offer to come
  Frames(1);
  EXPECT_FALSE(controls.WantsPointerCaptured()) << "the revive offer";
  Messenger::Post(Messages::INPUT_ON);
  Frames(1);
  EXPECT_TRUE(controls.WantsPointerCaptured());
}

TEST_F(MansionHudTest, ThePianoStaysOutOfTheHospital) {
  for (Level level : {Level::Mansion, Level::Hospital}) {
    SCOPED_TRACE(std::string(EnumName(level)));
    GameSession::level = level;
    Load();
    EXPECT_EQ(ActiveInHierarchy("Piano"), level != Level::Hospital);
  }
}

}  // namespace
