// The level choice: what each selected cell writes into the session, when Play is offered,
// and how a map whose scene is still to come is shown.
#include <gtest/gtest.h>

#include "FrontendTest.h"
#include "engine/core/SceneManager.h"
#include "game/economy/StoreManager.h"
#include "game/frontend/ChoiceCellLock.h"
#include "game/frontend/ChooseLevelManager.h"
#include "game/frontend/LevelChoiceKeys.h"
#include "game/localization/ScriptLocalization.h"
#include "game/frontend/SetDifficulty.h"

namespace frontend_test {
namespace {

// Drives ChooseLevelManager the way the menu's cells do, by list index, and checks three things
// that can differ: the name it remembers, what it writes into GameSession, and whether Play is
// offered. Locks come from two sources, the store's buy flags and the unlock flags in GameSession,
// so a test opens a choice by setting one of these and choosing again. LockOf and ChoiceCellLock
// turn the same state into what a cell shows. Play's button is often read only after a frame,
// while IsPlayAvailable answers at once.
class ChooseLevelTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    OpenScreen();
    engine::GameObject& store = engine::GameObject::Create("Store");
    store_ = &store.AddComponent<StoreManager>();
    engine::GameObject& window = engine::GameObject::Create("ChooseLevel");
    window.SetActive(false);
    engine::GameObject& go = engine::GameObject::Create("ChooseLevelManager");
    // The object stays off while its fields are wired, so that the manager first wakes with its
    // store, window and button in place; activating it is therefore the last step before the
    // frame.
    go.SetActive(false);
    manager_ = &go.AddComponent<ChooseLevelManager>();
    manager_->store = &store;
    manager_->chooseLevelWindow = &window;
    play_ = &MakeButton("Play");
    manager_->playButton = play_;
    manager_->playButtonBackground = &engine::GameObject::Create("Background").AddComponent<engine::Image>();
    manager_->difficultySelect = &engine::GameObject::Create("Difficulty");
    go.SetActive(true);
    Frames(1);
  }

  ChooseLevelManager* manager_ = nullptr;
  StoreManager* store_ = nullptr;
  engine::Button* play_ = nullptr;
};

TEST_F(ChooseLevelTest, TheMenuStartsFromTheMansionTheKrasueStandardAndNormal) {
  // Values other than the defaults are planted first, so the checks can pass only if the new
  // manager overwrites them.
  GameSession::level = Level::Hospital;
  GameSession::difficulty = Difficulty::Hard;
  // Loading the screen again drops the fixture's manager, so manager_ must not be used in the rest
  // of this test.
  OpenScreen();
  engine::GameObject::Create("ChooseLevelManager").AddComponent<ChooseLevelManager>();
  Frames(1);
  EXPECT_EQ(GameSession::level, Level::Mansion);
  EXPECT_EQ(GameSession::difficulty, Difficulty::Normal);
  EXPECT_EQ(GameSession::enemy, Enemy::Krasue);
  EXPECT_EQ(GameSession::mode, Mode::STANDARD);
}

TEST_F(ChooseLevelTest, EachUnlockedChoiceIsStoredInTheSession) {
  // The hospital and Charlie need these flags; PIXEL and Casual are accepted below without one.
  GameSession::hospitalUnlocked = true;
  GameSession::charlieUnlocked = true;
  manager_->SetLevel(1);
  manager_->SetEnemy(1);
  manager_->SetMode(3);
  manager_->SetDifficulty(0);
  EXPECT_EQ(GameSession::level, Level::Hospital);
  // One level choice writes two fields, the match's map and the picked map, and both must agree.
  EXPECT_EQ(GameSession::level2, Level2::Hospital);
  EXPECT_EQ(GameSession::enemy, Enemy::Charlie);
  EXPECT_EQ(GameSession::mode, Mode::PIXEL);
  EXPECT_EQ(GameSession::difficulty, Difficulty::Casual);
  EXPECT_TRUE(manager_->IsPlayAvailable());
  EXPECT_TRUE(play_->IsInteractable());

  // An index outside the list is ignored, so the earlier choice of Casual survives.
  manager_->SetDifficulty(5);  // no such page
  EXPECT_EQ(GameSession::difficulty, Difficulty::Casual);
}

TEST_F(ChooseLevelTest, ALockedChoiceIsRememberedButWritesNothingAndStopsPlay) {
  manager_->SetLevel(2);  // HOSPITALv2, not bought
  EXPECT_EQ(manager_->lastChosenLevelName, "HOSPITALv2");
  EXPECT_EQ(GameSession::level, Level::Mansion);
  EXPECT_FALSE(manager_->IsPlayAvailable());
  Frames(1);
  EXPECT_FALSE(play_->IsInteractable());
  // The image has no colour of its own here, so the tinted result is kUnavailable itself.
  EXPECT_EQ(manager_->playButtonBackground->GetColor(), ChooseLevelManager::kUnavailable);

  store_->buy[kFlagHospitalV2] = true;
  // The map is chosen again after the purchase because SetLevel is the step that writes the
  // session; the first, locked call left only the name.
  manager_->SetLevel(2);
  EXPECT_EQ(GameSession::level, Level::HOSPITALv2);
  EXPECT_TRUE(play_->IsInteractable());
}

TEST_F(ChooseLevelTest, PlaysGreyIsATintOfTheButtonsOwnColour) {
  OpenScreen();
  engine::GameObject& go = engine::GameObject::Create("ChooseLevelManager");
  go.SetActive(false);
  auto& manager = go.AddComponent<ChooseLevelManager>();
  auto& background = engine::GameObject::Create("Frame").AddComponent<engine::Image>();
  // The colour is set before the manager wakes, so that the manager can take it as the base. Grey
  // halves the colour channels, 0.8 to 0.4, 0.2 to 0.1 and 0.1 to 0.05, and leaves alpha at 1. The
  // tint must multiply this base and not the current colour, or white would leave 0.4 in place.
  background.SetColor({0.8f, 0.2f, 0.1f, 1.f});
  manager.playButtonBackground = &background;
  go.SetActive(true);
  manager.PlayUnavailable();
  EXPECT_EQ(background.GetColor(), (engine::Color{0.4f, 0.1f, 0.05f, 1.f}));
  manager.PlayAvailable();
  EXPECT_EQ(background.GetColor(), (engine::Color{0.8f, 0.2f, 0.1f, 1.f})) << "and white gives it back";
}

TEST_F(ChooseLevelTest, ACellShowsThePriceOfItsLockOrWhyItCannotBeChosen) {
  struct Case {
    ChoiceListKind list;
    int index;
    CellLock lock;
  };
  // The fields left out keep their defaults, so comparing whole locks also proves that a priced
  // cell gives no reason and a cell with a reason no price.
  const auto price = [](int coins) { return CellLock{.shown = true, .price = coins}; };
  const auto reason = [](std::string text) { return CellLock{.shown = true, .reason = std::move(text)}; };
  // With its scene registered, the hospital's lock depends only on the first escape; otherwise it
  // could not become an empty lock once unlocked below.
  engine::SceneManager::RegisterCodeScene("Hospital", [](engine::Scene&) {});
  const Case cases[] = {
      {ChoiceListKind::Level, 0, {}},                                                  // the Mansion
      {ChoiceListKind::Level, 1, reason(ScriptLocalization::OpensAfterFirstEscape())},  // the hospital
      {ChoiceListKind::Level, 2, price(300)},                                           // a product flag
      {ChoiceListKind::Level, 3, reason(ScriptLocalization::MapNotReady())},            // no scene yet
      {ChoiceListKind::Level, 25, reason(ScriptLocalization::ComingSoon())},            // past the table
      {ChoiceListKind::Enemy, 1, price(300)},  // Charlie: the product named as the key
      {ChoiceListKind::Enemy, 2, price(300)},  // the dog: flag or enciphered, one price
      {ChoiceListKind::Mode, 1, price(100)},
      {ChoiceListKind::Mode, 3, {}},
      {ChoiceListKind::Difficulty, 4, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.list) << " " << c.index);
    EXPECT_EQ(LockOf(c.list, c.index, *manager_), c.lock);
  }
  // A map without a scene keeps its reason whether bought or not. Index 3 shows MapNotReady before
  // the purchase too, in place of a price, so the missing scene outranks the sale.
  GameSession::hospitalUnlocked = true;
  store_->buy[kFlagHospitalV2] = true;
  store_->buy[kFlagForest] = true;
  EXPECT_EQ(LockOf(ChoiceListKind::Level, 1, *manager_), CellLock{});
  EXPECT_EQ(LockOf(ChoiceListKind::Level, 2, *manager_), CellLock{});
  EXPECT_EQ(LockOf(ChoiceListKind::Level, 3, *manager_), reason(ScriptLocalization::MapNotReady()))
      << "bought, and still to come";
}

TEST_F(ChooseLevelTest, TheSandboxCellSaysItWantsTheStandardMode) {
  store_->buy[37] = true;
  EXPECT_EQ(LockOf(ChoiceListKind::Enemy, 3, *manager_), CellLock{});
  // The purchase stands, yet the mode alone brings the lock back, now with a reason instead of a
  // price.
  manager_->SetMode(3);
  EXPECT_EQ(LockOf(ChoiceListKind::Enemy, 3, *manager_),
            (CellLock{.shown = true, .reason = ScriptLocalization::StandardModeOnly()}));
}

TEST_F(ChooseLevelTest, TheCellsLockFollowsItsChoiceOnScreen) {
  engine::GameObject& cell = engine::GameObject::Create("HospitalYearsLater");
  auto& toggle = cell.AddComponent<ChooseLevelToggle>();
  // The lock view has no index of its own set here; it sits on the same object as the toggle,
  // whose index 2 is the second hospital, priced at 300.
  toggle.index = 2;
  auto& view = cell.AddComponent<ChoiceCellLock>();
  view.lock = &engine::GameObject::Create("Lock");
  view.padlock = &engine::GameObject::Create("Padlock");
  view.price = &engine::GameObject::Create("Price").AddComponent<engine::Text>();
  view.reason = &engine::GameObject::Create("Reason").AddComponent<engine::Text>();
  Frames(1);
  EXPECT_TRUE(view.lock->ActiveSelf());
  EXPECT_TRUE(view.padlock->ActiveSelf());
  EXPECT_EQ(view.price->GetText(), "300");
  EXPECT_EQ(view.reason->GetText(), "");

  store_->buy[kFlagHospitalV2] = true;  // bought in the store
  // Nothing tells the cell about the purchase: one frame must be enough for it to read the lock
  // again.
  Frames(1);
  EXPECT_FALSE(view.lock->ActiveSelf());
}

TEST_F(ChooseLevelTest, TheSandboxPlaysOnlyInTheStandardMode) {
  store_->buy[37] = true;
  manager_->SetEnemy(3);
  ASSERT_EQ(GameSession::enemy, Enemy::Sandbox);
  // Play is judged on the pair of monster and mode. Leaving STANDARD blocks it, and returning
  // restores it without choosing the monster again.
  manager_->SetMode(3);
  EXPECT_FALSE(manager_->IsPlayAvailable());
  manager_->SetMode(0);
  EXPECT_TRUE(manager_->IsPlayAvailable());
}

TEST_F(ChooseLevelTest, EndlessHidesTheDifficultyRowAndSetsNormalOnlyWhenUnlocked) {
  // Hard is planted so that a stray write of Normal by the locked choice would show. The row hides
  // even when the mode is locked, but mode and difficulty stay as they were.
  GameSession::difficulty = Difficulty::Hard;
  manager_->SetMode(1);
  EXPECT_FALSE(manager_->difficultySelect->ActiveSelf());
  EXPECT_EQ(GameSession::mode, Mode::STANDARD);
  EXPECT_EQ(GameSession::difficulty, Difficulty::Hard);

  GameSession::endlessUnlocked = true;
  manager_->SetMode(1);
  EXPECT_EQ(GameSession::mode, Mode::ENDLESS);
  EXPECT_EQ(GameSession::difficulty, Difficulty::Normal);

  manager_->SetMode(4);  // past the list: the empty key, locked, and the row stays hidden
  EXPECT_EQ(manager_->lastChosenModeName, "");
  EXPECT_FALSE(manager_->difficultySelect->ActiveSelf());
  EXPECT_FALSE(manager_->IsPlayAvailable());
}

TEST_F(ChooseLevelTest, UnlockTablesFollowTheirFlags) {
  EXPECT_FALSE(manager_->IsEnemyUnlocked("dog"));
  store_->buy[kFlagDogRow] = true;
  EXPECT_TRUE(manager_->IsEnemyUnlocked("dog"));
  // The first flag is taken back before the second is set, which proves that either one is enough
  // by itself.
  store_->buy[kFlagDogRow] = false;
  GameSession::dogUnlocked = true;
  EXPECT_TRUE(manager_->IsEnemyUnlocked("dog"));

  // A key that the table does not hold counts as locked, not as an error.
  EXPECT_FALSE(manager_->IsLevelUnlocked("SCHOOL"));
  EXPECT_FALSE(manager_->IsLevelUnlocked("Mansion")) << "keys are case-sensitive";
  EXPECT_TRUE(manager_->IsEnemyUnlocked("CUSTOM_KRASUE"));
  EXPECT_EQ(EnemyKeyAt(36), "Enemy_C7");
  // An empty key marks the end of a list, so index 36 is the last monster cell.
  EXPECT_EQ(EnemyKeyAt(37), "") << "the custom monster has no cell";
  store_->buy[kFlagEnemyK7] = true;
  EXPECT_TRUE(manager_->IsEnemyUnlocked("Enemy_K7"));
  // Index 24 is the last map, which makes 25 in all; index 25 is already past the table.
  EXPECT_EQ(LevelKeyAt(24), "Map10");
  store_->buy[64] = true;
  EXPECT_TRUE(manager_->IsLevelUnlocked("Map10"));
}

TEST_F(ChooseLevelTest, PlayClearsTheQuitFlagAndLeavesForTheInterstitial) {
  GameSession::quitFlag = true;  // the player quit the last match to the menu
  // The click goes through the button, so this also covers the manager attaching its handler to
  // playButton.
  play_->onClick.Invoke();
  EXPECT_FALSE(GameSession::quitFlag);
  Frames(1);
  EXPECT_EQ(ScenesAfterScreen(), Strings{"PostGameAd"});
}

TEST_F(ChooseLevelTest, AMapStillToComeIsShownLockedWithItsReasonAndNeverOffered) {
  // Unlocked, with their scenes: offered. The fixture has scenes for the second hospital only.
  store_->buy[kFlagHospitalV2] = true;
  EXPECT_TRUE(manager_->IsLevelPlayable("HOSPITALv2"));
  EXPECT_EQ(manager_->LevelNotReadyReason("HOSPITALv2"), "");
  struct Case {
    const char* key;
    int flag;
    std::string reason;
  };
  const std::vector<Case> cases = {{"garge", 27, ScriptLocalization::MapArrivesAsDownload()},
                                   {"Map7", 61, ScriptLocalization::MapArrivesAsDownload()},
                                   {"FOREST", kFlagForest, ScriptLocalization::MapNotReady()}};
  // Bought, playable and not ready are separate answers: the purchase removes the padlock, yet the
  // missing scene still keeps the map from being played.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    store_->buy[static_cast<size_t>(c.flag)] = true;
    EXPECT_TRUE(manager_->IsLevelUnlocked(c.key)) << "bought: no padlock";
    EXPECT_FALSE(manager_->IsLevelPlayable(c.key));
    EXPECT_EQ(manager_->LevelNotReadyReason(c.key), c.reason);
  }
  // The loop above bought this map, so Play can be blocked here only by the missing scene.
  manager_->SetLevel(6);  // the parking garage
  Frames(1);
  EXPECT_FALSE(play_->IsInteractable()) << "never offered, so never refused";
  manager_->SetLevel(2);
  Frames(1);
  EXPECT_TRUE(play_->IsInteractable());
  EXPECT_EQ(manager_->LevelNotReadyReason("SCHOOL"), "") << "outside the table: locked, for no reason of this kind";
}

TEST_F(ChooseLevelTest, TheDifficultyDropdownStoresItsChoiceAndReportsIt) {
  engine::GameObject& go = engine::GameObject::Create("SetDifficulty");
  // The dropdown is wired while the object is off; on waking, SetDifficulty fills in the five
  // options and selects the session's difficulty, Hard at index 3.
  go.SetActive(false);
  auto& dropdown = go.AddComponent<engine::Dropdown>();
  go.AddComponent<SetDifficulty>().dropdown = &dropdown;
  GameSession::difficulty = Difficulty::Hard;
  go.SetActive(true);
  EXPECT_EQ(dropdown.Options().size(), 5u);
  EXPECT_EQ(dropdown.Value(), 3);

  dropdown.SetValue(0);
  EXPECT_EQ(GameSession::difficulty, Difficulty::Casual);
  // Out of range, this falls back to Normal, unlike the manager's SetDifficulty, which ignores
  // such an index and keeps the old value.
  go.GetComponent<SetDifficulty>()->ChangeDifficulty(7);
  EXPECT_EQ(GameSession::difficulty, Difficulty::Normal);
  const auto events = Logged("analytics");
  // Both the valid change and the fallback are reported; the assertion also guards the back()
  // calls below against an empty list.
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events.back()["name"], "Difficulty changed");
  EXPECT_EQ(events.back()["params"]["Name"], "Normal");
}

}  // namespace
}  // namespace frontend_test
