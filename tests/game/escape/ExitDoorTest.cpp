// The exit door: why it stays shut, the escape (once, whatever reaches the door), where it
// leads and what it leaves in the preferences; and the prison's way out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/common/Messenger.h"
#include "game/localization/ScriptLocalization.h"
#include "game/match/ScreenFader.h"
#include "game/escape/DOOREXIT2.h"
#include "game/escape/EscapeRewards.h"
#include "game/escape/ExitDoor.h"
#include "game/objective/MoneyBagsManager.h"
#include "tests/game/match/MatchTest.h"

namespace {

using Strings = std::vector<std::string>;
using Keys = std::vector<std::string_view>;

// Plays escapes through a live level: a test taps the door, lets frames or seconds pass, then
// reads the outcome from the posted messages, GameSession, PlayerPrefs and the list of loaded
// scenes. SetUp builds one Mansion, and tests that need a second one call MakeLevel again, which
// loads the scene anew and repoints the shared pointers. The EscapeRewards tests at the end need
// no level: they fill an EscapeSummary and compare the returned key lists, order included.
class ExitDoorTest : public match_test::MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    // An escape can lead to "Outro", so the name must be loadable; the scene is empty because only
    // its entry in ScenesLoaded() is read.
    engine::SceneManager::RegisterCodeScene("Outro", [](engine::Scene&) {});
    MakeLevel();
  }

  // A fresh Mansion with the player, the bag bookkeeping and the door 4 m north of the player.
  void MakeLevel() {
    LoadLevel("Mansion");
    // This flag is static and outlives the scene that set it, so a rebuilt level must clear it or
    // start with an interaction still marked as running.
    Interactable::isAnyActive = false;
    player_ = &engine::GameObject::Create("Player");
    player_->SetTag("Player");
    bags_ = &engine::GameObject::Create("MoneyBagsManager").AddComponent<MoneyBagsManager>();
    engine::GameObject& go = engine::GameObject::Create("ExitDoor");
    go.GetTransform().SetPosition({0, 0, 4});
    door_ = &go.AddComponent<ExitDoor>();
    Frames(2);
  }

  // Sets the flag directly, so a test of the door needs no bags to be collected.
  void OpenExit() { bags_->canEscape = true; }
  // A post is logged as its name, a space and its payload in JSON, so the text Hi is expected as
  // FEEDBACK_LABEL "Hi", quotes included.
  static std::string Feedback(const std::string& text) { return "FEEDBACK_LABEL " + nlohmann::json(text).dump(); }

  engine::GameObject* player_ = nullptr;
  MoneyBagsManager* bags_ = nullptr;
  ExitDoor* door_ = nullptr;
};

TEST_F(ExitDoorTest, TheDoorSaysWhyItStaysShut) {
  struct Case {
    Mode mode;
    bool open;
    std::string said;
  };
  // ENDLESS is the case with canEscape true: the door must refuse by mode even when the exit is
  // open, while the other two refuse because the flag is false.
  const Case cases[] = {{Mode::STANDARD, false, ScriptLocalization::QuitCondition()},
                        {Mode::HALLOWEEN, false, ScriptLocalization::QuitConditionHalloween()},
                        {Mode::ENDLESS, true, ScriptLocalization::ExitDoorEndless()}};
  for (const Case& c : cases) {
    GameSession::mode = c.mode;
    bags_->canEscape = c.open;
    const size_t before = Posts().size();
    EXPECT_TRUE(door_->TryInteract());
    EXPECT_EQ(PostsSince(before), Strings{Feedback(c.said)}) << EnumName(c.mode);
    EXPECT_FALSE(Interactable::isAnyActive) << "the interaction must end";
  }
  // Longer than the 4.2 s in which a real escape reaches its next scene, so a win that was merely
  // delayed would show here.
  Seconds(5);
  EXPECT_FALSE(GameSession::levelWon);
  EXPECT_EQ(ScenesLoaded().back(), "Mansion");
}

TEST_F(ExitDoorTest, AnEscapeHappensOnceHoweverManyTapsReachTheDoor) {
  OpenExit();
  // 1.7 s of play must be stored as 1: the fraction is dropped, where rounding would give 2.
  Seconds(1.7);
  const size_t before = Posts().size();
  door_->TryInteract();  // the touch cast
  door_->Clicked();      // the pointer route of the same touch
  Frames(1);
  door_->TryInteract();  // and a second tap
  EXPECT_TRUE(GameSession::levelWon);
  EXPECT_EQ(GameSession::gameDuration, 1.f) << "the escape's time, in the whole seconds every label shows";
  const Strings posts = PostsSince(before);
  EXPECT_EQ(Count(posts, "WIN"), 1u);
  EXPECT_EQ(posts.size(), 1u) << "a tap after the escape said something";

  // The two waits straddle the steps of the escape: 2.1 s is just past the start of the fade, and
  // 4.2 s in total is past the scene change.
  Seconds(2.1);
  ASSERT_TRUE(ScreenFader::HasInstance());
  EXPECT_FALSE(ScreenFader::Instance()->fadeIn) << "the screen fades out 2 s after the escape";
  Seconds(2.1);
  EXPECT_EQ(ScenesLoaded(), (Strings{"Mansion", "Outro"}));
}

TEST_F(ExitDoorTest, OnlyTheThreeStoryMonstersOfTheStandardModeHaveAnOutro) {
  struct Case {
    Enemy enemy;
    Mode mode;
    const char* next;
  };
  // Custom shows that STANDARD alone does not earn the outro, and Krasue in PIXEL that another
  // mode leads to the ad scene.
  for (const Case c : {Case{Enemy::Dog, Mode::STANDARD, "Outro"}, Case{Enemy::Custom, Mode::STANDARD, "PostGameAd"},
                       Case{Enemy::Krasue, Mode::PIXEL, "PostGameAd"}}) {
    // The previous pass ended in another scene and took its door along, so each case needs a new
    // level before door_ is used again.
    MakeLevel();
    GameSession::enemy = c.enemy;
    GameSession::mode = c.mode;
    OpenExit();
    door_->TryInteract();
    Seconds(4.2);
    EXPECT_EQ(ScenesLoaded().back(), c.next) << EnumName(c.enemy) << " " << EnumName(c.mode);
  }
}

TEST_F(ExitDoorTest, ThePointerRouteCountsOnlyWithinReachAndWhileInputIsOn) {
  player_->GetTransform().SetPosition({0, 0, -0.5f});
  Frames(1);
  EXPECT_FALSE(door_->AcceptsPointer()) << "4.5 m away";
  player_->GetTransform().SetPosition({0, 0, 0});
  Frames(1);
  EXPECT_TRUE(door_->AcceptsPointer()) << "4 m away";

  // No frame runs between the post and the check: the door must stop accepting the pointer as soon
  // as the message is posted.
  Messenger::Post(Messages::INPUT_OFF);  // the monster has caught the player
  EXPECT_FALSE(door_->AcceptsPointer());
  Messenger::Post(Messages::INPUT_ON);
  EXPECT_TRUE(door_->AcceptsPointer());
}

TEST_F(ExitDoorTest, AnEasyEscapeStoresItsTasksButNoVehicle) {
  GameSession::difficulty = Difficulty::Easy;
  MakeLevel();
  OpenExit();
  door_->TryInteract();
  Frames(1);
  EXPECT_FALSE(door_->YESOPENCAR);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Mapcars1"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Task1"));

  // The Casual half has to come second: it writes Task1, the key that the Easy half expects to be
  // absent.
  GameSession::difficulty = Difficulty::Casual;
  MakeLevel();
  OpenExit();
  door_->TryInteract();
  Frames(1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Task1"), 1);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Mapcars1"));
}

TEST_F(ExitDoorTest, ANormalMansionEscapeUnlocksItsVehicle) {
  GameSession::difficulty = Difficulty::Normal;
  OpenExit();
  Frames(1);
  door_->TryInteract();
  Frames(1);
  EXPECT_TRUE(door_->YESOPENCAR);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Mapcars1"), 1);
}

TEST_F(ExitDoorTest, APrisonDoorLeavesForTheMenuWithoutAWin) {
  // OpenExit is not called: a prison door lets the player out without waiting for the bags.
  door_->prison = true;
  const size_t before = Posts().size();
  door_->TryInteract();
  door_->Clicked();
  Frames(1);
  EXPECT_EQ(PostsSince(before), Strings{});
  EXPECT_FALSE(GameSession::levelWon);
  EXPECT_EQ(ScenesLoaded(), (Strings{"Mansion", "MenuLoader"}));
}

TEST_F(ExitDoorTest, ThePrisonsWayOutOpensWithTheTargetMarksTheEscapeAndLeavesForTheMenuOnce) {
  engine::GameObject& go = engine::GameObject::Create("PrisonExit");
  auto& exit = go.AddComponent<DOOREXIT2>();
  Frames(1);
  const size_t before = Posts().size();
  // True means that the tap was taken, not that the way out opened; the checks below show that
  // nothing was written or loaded.
  EXPECT_TRUE(exit.TryInteract());
  Frames(1);
  EXPECT_FALSE(Interactable::isAnyActive) << "the interaction must end";
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(DOOREXIT2::kEscapedKey)) << "a tap before the target writes nothing";
  EXPECT_EQ(ScenesLoaded().back(), "Mansion");

  OpenExit();
  exit.TryInteract();
  exit.TryInteract();
  Frames(1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(DOOREXIT2::kEscapedKey), 1);
  EXPECT_EQ(ScenesLoaded(), (Strings{"Mansion", "MenuLoader"}));
  EXPECT_EQ(PostsSince(before), Strings{}) << "no win: the prison leaves straight for the menu";
  EXPECT_FALSE(GameSession::levelWon);
}

TEST_F(ExitDoorTest, ALevelWithoutBagsKeepsTheDoorShut) {
  // From here bags_ points to a destroyed object and must not be used; the door has to treat the
  // missing manager as a closed exit.
  engine::Destroy(bags_->GetGameObject());
  Frames(1);
  door_->TryInteract();
  Seconds(4.5);
  EXPECT_FALSE(GameSession::levelWon);
  EXPECT_EQ(ScenesLoaded().back(), "Mansion");
}

TEST(EscapeRewardsTest, VehicleKeysFollowThePickedMapAndTheMansionTheMatchMap) {
  EscapeSummary escape;
  EXPECT_EQ(VehicleUnlockKeys(escape), (Keys{"Mapcars1"}));
  // Changing level to Hospital adds no key of its own: level2 alone selects Mapcars8 here and
  // Mapcars25 below.
  escape.level = Level::Hospital;  // the level scene rewrites the match's map
  escape.level2 = Level2::MonsterHospital;
  EXPECT_EQ(VehicleUnlockKeys(escape), (Keys{"Mapcars8"}));
  escape.level2 = Level2::Map10;
  EXPECT_EQ(VehicleUnlockKeys(escape), (Keys{"Mapcars25"}));
  for (Level2 none : {Level2::Metro, Level2::School, Level2::Prison, Level2::OpenW}) {
    escape.level2 = none;
    EXPECT_EQ(VehicleUnlockKeys(escape), Keys{}) << EnumName(none);
  }
  EXPECT_FALSE(EarnsVehicleUnlocks(Difficulty::Easy));
  EXPECT_TRUE(EarnsVehicleUnlocks(Difficulty::Nightmare));
}

TEST(EscapeRewardsTest, NightmareTasksNeedTheirMapAndMonster) {
  EscapeSummary escape{.difficulty = Difficulty::Nightmare, .mode = Mode::HALLOWEEN, .level = Level::FOREST,
                       .level2 = Level2::FOREST, .enemy = Enemy::sceleton};
  EXPECT_EQ(EscapeTaskKeys(escape), (Keys{"Task3", "Task4", "Task26"}));
  escape.level = Level::Mansion;
  EXPECT_EQ(EscapeTaskKeys(escape), (Keys{"Task3", "Task4"}));
  escape.enemy = Enemy::Double;  // on any map
  EXPECT_EQ(EscapeTaskKeys(escape), (Keys{"Task3", "Task4", "Task5"}));
  // Only the difficulty changes: Task3 gives way to Task2, and Task5 goes although the monster is
  // still Double. Task4 stays in all four lists.
  escape.difficulty = Difficulty::Hard;
  EXPECT_EQ(EscapeTaskKeys(escape), (Keys{"Task2", "Task4"}));
}

}  // namespace
