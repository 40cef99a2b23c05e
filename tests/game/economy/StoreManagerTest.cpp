/*
 * Covers the list of product flags and what depends on it: loading, growing, saving, bundles,
 * mirrored keys and the shortcuts into the store window. Tests usually prepare saved data, act
 * through Store() and then look at the disk, the preferences or the state after Restart. Store()
 * is used after LoadMenu or Restart; two tests make a StoreManager by hand to control when it
 * wakes. GameSession holds the unlocks that are kept apart from the flag list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EconomyTest.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PlayerPrefs.h"

namespace economy_test {
namespace {

using StoreManagerTest = EconomyTest;

// Builds a list that is false except at the given indexes. Each index must be below size, as the
// access is not range checked. A smaller size stands for a list saved with fewer products.
std::vector<bool> FlagList(std::initializer_list<int> set, std::size_t size = kProductFlagCount) {
  std::vector<bool> flags(size, false);
  for (int flag : set) flags[flag] = true;
  return flags;
}

TEST_F(StoreManagerTest, TheSavedListIsThereFromTheMomentTheStoreIsMade) {
  ASSERT_TRUE(engine::SaveFiles::Save(StoreManager::kSaveFile, FlagList({40})));
  auto& store = engine::GameObject::Create("StoreManager").AddComponent<StoreManager>();
  EXPECT_TRUE(store.buy[40]) << "loaded on creation, before any frame";
}

TEST_F(StoreManagerTest, AStoreThatNeverWokeLoadsBeforeItWrites) {
  ASSERT_TRUE(engine::SaveFiles::Save(StoreManager::kSaveFile, FlagList({40, 55})));
  auto& object = engine::GameObject::Create("StoreManager");
  object.SetActive(false);
  auto& store = object.AddComponent<StoreManager>();  // asleep: no Awake while inactive
  // Setting flag 3 saves the list. If the sleeping store wrote without loading first, flags 40 and
  // 55 would be lost from the file.
  EXPECT_TRUE(store.enemywitch());
  EXPECT_EQ(FlagsOnDisk(), FlagList({3, 40, 55}));
}

TEST_F(StoreManagerTest, AnOlderShorterListGrowsAndEnemyK7AndC6KeepOffTheRadars) {
  // With 86 entries the last index is 85, so the flags 86 and 87 of the two enemies do not exist
  // until the list has grown.
  ASSERT_TRUE(engine::SaveFiles::Save(StoreManager::kSaveFile, FlagList({5, 85}, 86)));
  SetStoredCoins(600);
  LoadMenu();
  // Fatal, because the lines below index into the list.
  ASSERT_EQ(Store().buy.size(), 88u);
  EXPECT_TRUE(Store().buy[5] && Store().buy[85]);

  Store().BuyWithCoins("Enemy_K7");
  Store().BuyWithCoins("Enemy_C6");
  EXPECT_TRUE(Store().Has(86) && Store().Has(87));
  // The two enemies must set their own entries and neither of the radar flags, nor the Radar key
  // that goes with them.
  EXPECT_FALSE(Store().Has(kFlagRadar) || Store().Has(kFlagBagRadar));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Radar"));
  EXPECT_EQ(watcher_->products, (std::vector<std::string>{"Enemy_K7", "Enemy_C6"}));
  EXPECT_EQ(Store().RowOf("Enemy_K7")->unlocked, true);
  EXPECT_EQ(Store().RowOf("Radar")->unlocked, false);
}

TEST_F(StoreManagerTest, ADamagedFlagFileIsKeptAsideAndTheCoinsStay) {
  SetStoredCoins(1234);
  using namespace std::string_view_literals;  // the bytes hold NULs
  // The sv suffix keeps the full length. As a plain C string the text would end at its first byte,
  // a NUL, and the file would be empty.
  engine::testing::WriteFile(folder_ / "savedGame99.gd", "\x00\x01\x00\x00\x00\xff\xff\xff\xff garbage"sv);
  LoadMenu();
  Frames(2);
  // The store starts with nothing owned, puts the damaged file aside once and logs one error, even
  // though two frames have run.
  EXPECT_EQ(Store().buy, std::vector<bool>(kProductFlagCount, false));
  EXPECT_EQ(folder_.FilesStartingWith("savedGame99.gd.damaged-").size(), 1u);
  EXPECT_EQ(log_.Errors().size(), 1u);
  EXPECT_EQ(Wallet().GetCoinsAvailable(), 1234);
  // Witch costs 300 and sets flag 3, which leaves 1234 - 300 = 934. Buying and restarting shows
  // that a good file can be written after the damaged one.
  EXPECT_TRUE(Wallet().BuyIfPossible("Witch"));
  Restart();
  EXPECT_TRUE(Store().Has(3));
  EXPECT_EQ(StoredCoins(), 934);
}

TEST_F(StoreManagerTest, BundlesBringTheirProductsAndAreSavedAtOnce) {
  struct Case {
    const char* row;
    int bundle;
    std::vector<int> flags;
    std::vector<std::optional<bool>*> unlocked;
  };
  const std::vector<Case> cases = {
      {"maps bundle", kFlagMapsBundle, {0, 1, 2, 14, 17, 18, 19, 20, 21, 22, 23}, {&GameSession::dogUnlocked}},
      {"monsters bundle", kFlagMonstersBundle, {3, 4, 5, 6, 7, 8, 9, 15},
       {&GameSession::dogUnlocked, &GameSession::charlieUnlocked}},
      {"everything bundle", kFlagEverythingBundle, {},
       {&GameSession::dogUnlocked, &GameSession::charlieUnlocked, &GameSession::hospitalUnlocked,
        &GameSession::endlessUnlocked, &GameSession::trickOrTreatUnlocked, &GameSession::doubleEnemyUnlocked,
        &GameSession::noAdsBought}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    WipeData();
    Restart();
    ASSERT_TRUE(Store().map(c.bundle));
    // Read with no frame in between, so the bundle has to be on disk by the time map() returns.
    auto onDisk = FlagsOnDisk();
    for (int flag : c.flags) EXPECT_TRUE(onDisk[flag]) << "flag " << flag;
    // Counts the listed flags plus the bundle's own, so an extra flag fails too: 11 + 1 = 12 for
    // the maps bundle. The everything bundle sets just its own flag, and its products are found in
    // GameSession.
    EXPECT_EQ(std::count(onDisk.begin(), onDisk.end(), true), static_cast<long>(c.flags.size() + 1));
    for (auto* flag : c.unlocked) EXPECT_EQ(*flag, true);
    EXPECT_TRUE(Store().RowOf(c.row)->unlocked);
    Restart();
    for (auto* flag : c.unlocked) EXPECT_EQ(*flag, true) << "the enciphered unlocks last";
  }
}

TEST_F(StoreManagerTest, FlagRulesMirrorIntoKeysOnlyWhenTheyChange) {
  std::vector<std::string> prefWrites;
  // Set before LoadMenu, so that writes made during loading are recorded as well.
  prefs_.SetChangeObserver([&](std::string_view key, const std::string&) { prefWrites.emplace_back(key); });
  LoadMenu();
  Frames(1);
  for (int flag : {kFlagRadar, kFlagBagRadar, kFlagNoAds, 55, kFlagSnow}) ASSERT_TRUE(Store().map(flag));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Radar"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ALLWIN"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("IsAd"), 2);
  EXPECT_EQ(engine::ObscuredPrefs::GetInt("NOADS"), 1);
  EXPECT_EQ(engine::ObscuredPrefs::GetInt("Forest"), 1);
  EXPECT_EQ(GameSession::dogUnlocked, true) << "every entry from 17 on brings the dog";
  EXPECT_EQ(GameSession::snow, true);

  // From here on nothing may be written. Counting the writes also catches a key rewritten with the
  // value it already had, which comparing values would miss.
  const auto writes = prefWrites.size();
  const std::string sealed = engine::testing::ReadFile(folder_ / engine::ObscuredStore::kValuesFile);
  const std::string flags = engine::testing::ReadFile(folder_ / "savedGame99.gd");
  Frames(30);
  Store().UpdatePurchases();
  Store().OpenStore();
  EXPECT_EQ(prefWrites.size(), writes);
  EXPECT_EQ(engine::testing::ReadFile(folder_ / engine::ObscuredStore::kValuesFile), sealed);
  EXPECT_EQ(engine::testing::ReadFile(folder_ / "savedGame99.gd"), flags);

  Restart();
  Frames(1);
  EXPECT_EQ(Store().radar, 1);
  EXPECT_EQ(Store().ALLWIN, 1);
}

TEST_F(StoreManagerTest, NoAdsHoldsThroughEitherPath) {
  struct Case {
    const char* what;
    std::function<void()> buy;
  };
  const std::vector<Case> cases = {
      {"store entry", [] { Store().noads(); }},
      {"enciphered flag", [] { Messenger::Post(Messages::PRODUCT_UNLOCKED, "tovis.noads"); }},
      {"short id", [] { Messenger::Post(Messages::PRODUCT_UNLOCKED, "noads"); }},
      {"enciphered flag set elsewhere", [] { engine::ObscuredPrefs::SetInt("NOADS", 1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WipeData();
    Restart();
    EXPECT_FALSE(StoreManager::AdsAreOff());
    c.buy();
    EXPECT_TRUE(StoreManager::AdsAreOff());
    Restart();
    Frames(2);
    EXPECT_TRUE(StoreManager::AdsAreOff());
    EXPECT_TRUE(Store().RowOf("tovis.noads")->unlocked);
  }
}

TEST_F(StoreManagerTest, ShortcutsOpenOnlyForAProductKnownToBeLocked) {
  struct Case {
    const char* what;
    void (StoreManager::*open)();
    std::optional<bool>* flag;
    int page;
  };
  const std::vector<Case> cases = {
      {"dog", &StoreManager::OpenStoreDog, &GameSession::dogUnlocked, 0},
      {"charlie", &StoreManager::OpenStoreCharlie, &GameSession::charlieUnlocked, 1},
      {"hospital", &StoreManager::OpenStoreHospital, &GameSession::hospitalUnlocked, 2},
      {"endless", &StoreManager::OpenStoreEndless, &GameSession::endlessUnlocked, 3},
      {"trick or treat", &StoreManager::OpenStoreTrickOrTreat, &GameSession::trickOrTreatUnlocked, 4},
      {"double enemy", &StoreManager::OpenStoreDoubleEnemy, &GameSession::doubleEnemyUnlocked, 5},
  };
  LoadMenu();
  auto& canvas = engine::GameObject::Create("StoreCanvas");
  canvas.SetActive(false);
  Store().storeCanvas = &canvas;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Neither an empty flag nor an owned product may open the window; only a flag known to be
    // false does.
    for (std::optional<bool> state : {std::optional<bool>(), std::optional<bool>(true)}) {
      *c.flag = state;
      (Store().*c.open)();
      EXPECT_FALSE(Store().IsOpen());
    }
    *c.flag = false;
    (Store().*c.open)();
    EXPECT_TRUE(Store().IsOpen());
    EXPECT_EQ(Store().startingPage, c.page);
    Store().CloseStore();
    // Closing also puts the starting page back to 0, so a later plain opening does not land on the
    // page of the last shortcut.
    EXPECT_FALSE(Store().IsOpen());
    EXPECT_EQ(Store().startingPage, 0);
  }
}

TEST_F(StoreManagerTest, AFlagThatCannotBeSavedIsNotSet) {
  LoadMenu();
  // A directory with something in it now sits where the temporary file would be written, so saving
  // fails.
  std::filesystem::create_directories(engine::TemporaryPathOf(folder_ / "savedGame99.gd") / "blocked");
  EXPECT_FALSE(Store().demon());
  // The flag in memory must stay unset too, or the game would show a product that is gone after a
  // restart.
  EXPECT_FALSE(Store().Has(6));
  // The valid indexes run from 0 to kProductFlagCount - 1; this one and -1 lie just outside.
  EXPECT_FALSE(Store().map(kProductFlagCount));
  EXPECT_FALSE(Store().map(-1));
}

}  // namespace
}  // namespace economy_test
