// The level choice's single-map view: a map's tile opens it, its padlock follows the map's lock,
// an unlocked map is written into the session and Play follows it; back to all maps, the list's
// own choice holds again.
#include <gtest/gtest.h>

#include "FrontendTest.h"
#include "engine/core/Time.h"
#include "game/economy/ProductFlags.h"
#include "game/economy/StoreManager.h"
#include "game/frontend/ChooseLevelManager.h"
#include "game/frontend/MapClick.h"
#include "game/frontend/newLevel.h"

namespace frontend_test {
namespace {

// Runs the single-map view against a real store and level manager. A click on a tile hides the
// list, activates the view and tells its newLevel which map is meant; newLevel then works frame by
// frame, testing the lock, setting the padlock and writing an unlocked map into
// GameSession::level. That is why the tests run frames between a click and its checks. The way
// back restores the list's choice within the click itself.
class MapPictureTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    // An empty builder is enough: the tests need FOREST to exist as a scene, not to hold anything.
    engine::SceneManager::RegisterCodeScene("FOREST", [](engine::Scene&) {});
    OpenScreen();
    engine::GameObject& store = engine::GameObject::Create("Store");
    store_ = &store.AddComponent<StoreManager>();
    engine::GameObject& manager = engine::GameObject::Create("ChooseLevelManager");
    manager_ = &manager.AddComponent<ChooseLevelManager>();
    manager_->store = &store;
    view_ = &engine::GameObject::Create("OneMap");
    // Inactive before the component is added, so the picture does no work until a tile opens the
    // view.
    view_->SetActive(false);
    picture_ = &view_->AddComponent<newLevel>();
    // 2 is neither of the two values that set the time scale, so the picture leaves the clock
    // alone unless a test asks for it.
    picture_->pauseeee = 2;
    picture_->locked = &engine::GameObject::Create("Padlock");
    list_ = &engine::GameObject::Create("Maps");
    Frames(1);
  }

  // With `only` set, the tile is the way back to all maps instead of the way into one. NEW and ddd
  // both point at the same view here.
  MapClick& Tile(const char* key, bool only = false) {
    auto& tile = MakeButton(key).GetGameObject().AddComponent<MapClick>();
    tile.Levelname = key;
    tile.only = only;
    tile.NEW = view_;
    tile.menustore = &manager_->GetGameObject();
    tile.ALLmenu = list_;
    tile.ddd = view_;
    return tile;
  }

  StoreManager* store_ = nullptr;
  ChooseLevelManager* manager_ = nullptr;
  engine::GameObject* view_ = nullptr;
  newLevel* picture_ = nullptr;
  engine::GameObject* list_ = nullptr;
};

TEST_F(MapPictureTest, ALockedMapShowsItsPadlockAndPlayWaitsUntilItIsBought) {
  Tile("FOREST").Clicked();
  Frames(1);
  EXPECT_TRUE(view_->ActiveSelf());
  EXPECT_FALSE(list_->ActiveSelf());
  EXPECT_TRUE(manager_->onepicture);
  EXPECT_TRUE(picture_->locked->ActiveSelf());
  // A locked map is displayed but never reaches the session, so the level stays the Mansion while
  // Play is refused.
  EXPECT_EQ(GameSession::level, Level::Mansion);
  EXPECT_FALSE(manager_->IsPlayAvailable());

  store_->map(kFlagForest);
  Frames(2);  // the padlock shows the last frame's lock test
  EXPECT_EQ(picture_->Mapid, 3);
  EXPECT_FALSE(picture_->locked->ActiveSelf());
  EXPECT_EQ(GameSession::level, Level::FOREST);
  EXPECT_TRUE(manager_->IsPlayAvailable());
}

TEST_F(MapPictureTest, BackToAllMapsTheListsChoiceHoldsAgain) {
  store_->map(kFlagForest);
  manager_->SetLevel(0);  // the Mansion, chosen in the list
  Tile("FOREST").Clicked();
  Frames(1);
  EXPECT_EQ(GameSession::level, Level::FOREST);
  Tile("AllMaps", true).Clicked();
  // No frame runs after the click, so the flag, both objects and the session's level must all be
  // changed by the click.
  EXPECT_FALSE(manager_->onepicture);
  EXPECT_FALSE(view_->ActiveSelf());
  EXPECT_TRUE(list_->ActiveSelf());
  EXPECT_EQ(GameSession::level, Level::Mansion);
}

TEST_F(MapPictureTest, AfterNullmeThePadlockStaysUntilAnUnlockedMapIsChosen) {
  Tile("MANSION").Clicked();
  Frames(1);
  EXPECT_EQ(picture_->Mapid, 1);
  // Nullme drops the choice: the padlock returns and Play is refused, although the Mansion shown
  // before was unlocked.
  picture_->nullme();
  Frames(1);
  EXPECT_TRUE(picture_->locked->ActiveSelf());
  EXPECT_FALSE(manager_->IsPlayAvailable());
  // Writing the name directly stands for a new choice without a tile's click. Map3 must leave the
  // padlock up, which shows that a name alone does not lift it.
  picture_->nameee = "Map3";  // still locked
  Frames(1);
  EXPECT_TRUE(picture_->locked->ActiveSelf());
  picture_->nameee = "MANSION";
  Frames(2);
  EXPECT_FALSE(picture_->locked->ActiveSelf());
}

TEST_F(MapPictureTest, OnlyZeroAndOneTouchTheTimeScale) {
  view_->SetActive(true);
  // 0.5 differs from both values the picture can write, so any write would be noticed.
  engine::Time::SetTimeScale(0.5f);
  picture_->pauseeee = 2;
  Frames(1);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.5f);
  picture_->OPauseON();
  Frames(1);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.f);
  picture_->OPauseOFF();
  Frames(1);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f);
}

}  // namespace
}  // namespace frontend_test
