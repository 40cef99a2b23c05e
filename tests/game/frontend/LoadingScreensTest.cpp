// The menu loader and the pre-level loading screen: their bars, the objective they tell, and
// the held activation of the level scene.
#include <gtest/gtest.h>

#include "FrontendTest.h"
#include "game/frontend/LoadProgress.h"
#include "game/frontend/LoadingScene.h"
#include "game/localization/ScriptLocalization.h"

namespace frontend_test {
namespace {

// Builds a LoadingScene from bare objects, lets the test clock run, and reads back what the scene
// wrote to its image, texts, button and load handle. The input is the static GameSession state:
// level, enemy, mode and difficulty pick the scene to load, the objective group and the number of
// bags. A test whose load matters therefore sets the level before MakeLoadingScreen, which
// activates the scene. The objective text and the bar's arithmetic are called directly, without a
// LoadingScene object.
class LoadingScreensTest : public FrontendTest {
 protected:
  // The loading screen with its bar, texts, continue button and six objective groups.
  LoadingScene& MakeLoadingScreen() {
    // The object stays inactive until every reference below is set, so that the component wakes
    // with its fields filled.
    engine::GameObject& screen = engine::GameObject::Create("Loading");
    screen.SetActive(false);
    auto& loading = screen.AddComponent<LoadingScene>();
    loading.image = &engine::GameObject::Create("Fill").AddComponent<engine::Image>();
    loading.objectivesMoneyBags = &MakeText("MoneyBags");
    loading.pleaseWait = &MakeText("PleaseWait");
    loading.objectivesPanel = &engine::GameObject::Create("Objectives");
    // Kept in the fixture because the tests tap it. It starts hidden, so finding it active later
    // proves that the scene itself showed it.
    continue_ = &MakeButton("Continue");
    continue_->GetGameObject().SetActive(false);
    loading.continueButton = continue_;
    // All six groups share one name, which does no harm because the tests compare them by address.
    // A new group field has to join this list, or it stays null and can't be told from a missing
    // choice.
    for (auto* group : {&loading.objectivesGroupStandard, &loading.objectivesGroupHalloween,
                        &loading.objectivesGroupEndless, &loading.objectivesGroupHospital, &loading.objectivesGroupDog,
                        &loading.objectivesGroupSandbox})
      *group = &engine::GameObject::Create("Group");
    screen.SetActive(true);
    return loading;
  }

  engine::Button* continue_ = nullptr;
};

TEST_F(LoadingScreensTest, TheLevelWaitsAtNinetyPercentUntilThePlayerTapsContinue) {
  OpenScreen();
  GameSession::level = Level::Hospital;
  LoadingScene& loading = MakeLoadingScreen();
  Seconds(2);

  ASSERT_TRUE(loading.async);
  // A load whose activation is held stops at 0.9 and is not done. The bar shows that same 0.9
  // rather than being stretched to full.
  EXPECT_FLOAT_EQ(loading.async->Progress(), 0.9f);
  EXPECT_FALSE(loading.async->IsDone());
  EXPECT_FLOAT_EQ(loading.image->FillAmount(), 0.9f);
  EXPECT_TRUE(continue_->GetGameObject().ActiveSelf());
  EXPECT_EQ(ScenesAfterScreen(), Strings{}) << "the level came in before the tap";

  continue_->onClick.Invoke();
  loading.ClickToContinue();  // a second tap lets nothing in twice
  EXPECT_EQ(loading.pleaseWait->GetText(), ScriptLocalization::PleaseWait());
  EXPECT_FALSE(continue_->GetGameObject().ActiveSelf());
  // The expected list has exactly one entry, so a second activation would show up as a second
  // "Hospital".
  Frames(3);
  EXPECT_EQ(ScenesAfterScreen(), Strings{"Hospital"});
}

TEST_F(LoadingScreensTest, AMapWithoutASceneLeavesThePlayerOnTheScreenWithAnError) {
  OpenScreen();
  GameSession::level = Level::Metro;
  LoadingScene& loading = MakeLoadingScreen();
  Seconds(1);
  // The handle exists even for a load that failed, and the failure is read from it. The assertion
  // stops the test before a null handle is used.
  ASSERT_TRUE(loading.async);
  EXPECT_TRUE(loading.async->Failed());
  EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "Screen");
  EXPECT_FALSE(Logged("error").empty());
}

TEST_F(LoadingScreensTest, TheObjectiveCountsTheBagsOfTheDifficulty) {
  const std::string prefix = ScriptLocalization::MoneyBagsToFind() + " ";
  // The first entry spells out std::pair because the list takes its element type from it; the
  // braced entries after it could not supply one.
  for (auto [difficulty, bags] : {std::pair{Difficulty::Casual, "6"}, {Difficulty::Normal, "20"},
                                  {Difficulty::Hard, "30"}, {Difficulty::Nightmare, "30"}}) {
    GameSession::difficulty = difficulty;
    EXPECT_EQ(LoadingScene::ObjectiveText(), prefix + bags) << EnumName(difficulty);
  }
  // 9 is no enumerator. The text is then the prefix alone, with its trailing space and no number.
  GameSession::difficulty = static_cast<Difficulty>(9);
  EXPECT_EQ(LoadingScene::ObjectiveText(), prefix);
}

TEST_F(LoadingScreensTest, OneObjectiveGroupShowsTheMonsterBeforeTheModeAndTheModeBeforeTheMap) {
  OpenScreen();
  LoadingScene& loading = MakeLoadingScreen();
  struct Case {
    Enemy enemy;
    Mode mode;
    Level level;
    engine::Ref<engine::GameObject> LoadingScene::*group;
  };
  // Most rows also set a lower-ranked choice that has to lose: Dog with ENDLESS gives the dog's
  // group, and Krasue with ENDLESS on Hospital gives the endless group. PIXEL on the Mansion has
  // no group of its own and falls through to the standard one.
  const Case cases[] = {
      {Enemy::Sandbox, Mode::HALLOWEEN, Level::Mansion, &LoadingScene::objectivesGroupSandbox},
      {Enemy::Dog, Mode::ENDLESS, Level::Mansion, &LoadingScene::objectivesGroupDog},
      {Enemy::Krasue, Mode::ENDLESS, Level::Hospital, &LoadingScene::objectivesGroupEndless},
      {Enemy::Krasue, Mode::HALLOWEEN, Level::Hospital, &LoadingScene::objectivesGroupHalloween},
      {Enemy::Charlie, Mode::STANDARD, Level::Hospital, &LoadingScene::objectivesGroupHospital},
      {Enemy::Charlie, Mode::PIXEL, Level::Mansion, &LoadingScene::objectivesGroupStandard},
  };
  // One screen serves all rows, since ChosenGroup reads the session anew at each call.
  for (const Case& c : cases) {
    GameSession::enemy = c.enemy;
    GameSession::mode = c.mode;
    GameSession::level = c.level;
    EXPECT_EQ(loading.ChosenGroup(), (loading.*c.group).Get())
        << EnumName(c.enemy) << " " << EnumName(c.mode) << " " << EnumName(c.level);
  }
}

TEST_F(LoadingScreensTest, TheBarNeverMovesBackNorShowsASmallerPercentage) {
  OpenScreen();
  auto& fill = engine::GameObject::Create("Fill").AddComponent<engine::Image>();
  auto& label = MakeText("Label");
  float last = 0.f;
  // The caller owns the highest value so far, and AdvanceProgress raises it. The percentage is
  // cut, not rounded: 0.456 shows as 45%, not 46%.
  EXPECT_TRUE(AdvanceProgress(0.456f, last, &fill, &label));
  EXPECT_EQ(label.GetText(), "45%");
  EXPECT_FALSE(AdvanceProgress(0.3f, last, &fill, &label));
  // An equal value counts as no advance, just like a smaller one.
  EXPECT_FALSE(AdvanceProgress(0.456f, last, &fill, &label));
  EXPECT_EQ(label.GetText(), "45%");
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0.456f);
  // The label is optional: a null one is passed over while the bar still advances.
  EXPECT_TRUE(AdvanceProgress(1.f, last, &fill, nullptr));
  // 0.9f lies slightly below 0.9, so cutting its exact hundredfold would give 89%. The held load
  // must still read 90%.
  EXPECT_EQ(ProgressPercent(0.9f), "90%");
}

}  // namespace
}  // namespace frontend_test
