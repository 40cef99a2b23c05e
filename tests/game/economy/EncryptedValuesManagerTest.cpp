/*
 * Follows product unlocks between the obscured preferences, the static GameSession flags and the
 * message bus. Creating the manager fills flags that are still empty; after that they last for the
 * whole run, across menu loads, until Restart clears them. An unlock arrives as a PRODUCT_UNLOCKED
 * message or through a direct setter, and either way must reach both the session flag and the
 * stored key.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EconomyTest.h"

namespace economy_test {
namespace {

using EncryptedValuesManagerTest = EconomyTest;

// Ties a product id to its stored key and its session flag. The flag is a pointer to a static
// optional, where empty means not read yet, which differs from false.
struct UnlockCase {
  const char* id;
  const char* key;
  std::optional<bool>* flag;
};

// The order matters: the test of the direct setters pairs its own list with this one by index.
const std::vector<UnlockCase> kUnlocks = {
    {"charlie", "ENEMY_CHARLIE", &GameSession::charlieUnlocked},
    {"tovis.hospital", "HOSPITAL_LEVEL", &GameSession::hospitalUnlocked},
    {"tovis.noads", "NOADS", &GameSession::noAdsBought},
    {"endless", "MODE_ENDLESS", &GameSession::endlessUnlocked},
    {"trickortreat", "MODE_TRICK_OR_TREAT", &GameSession::trickOrTreatUnlocked},
    {"doubleenemy", "MODE_DOUBLE_ENEMY", &GameSession::doubleEnemyUnlocked},
    {"dog", "DOG", &GameSession::dogUnlocked},
};

TEST_F(EncryptedValuesManagerTest, FlagsAreReadWhenTheManagerIsMadeAndOncePerRun) {
  engine::ObscuredPrefs::SetInt("MODE_ENDLESS", 1);
  engine::ObscuredPrefs::SetInt("DOG", 2);  // only 1 unlocks
  engine::GameObject::Create("EncryptedValuesManager").AddComponent<EncryptedValuesManager>();
  // No frame has run: a reader's first Update already sees the flags.
  for (const auto& unlock : kUnlocks) {
    SCOPED_TRACE(unlock.id);
    ASSERT_TRUE(unlock.flag->has_value());
    // The string_view makes this a comparison of text; two const char pointers would be compared
    // by address.
    EXPECT_EQ(**unlock.flag, std::string_view(unlock.id) == "endless");
  }

  engine::ObscuredPrefs::SetInt("MODE_ENDLESS", 0);
  engine::ObscuredPrefs::SetInt("ENEMY_CHARLIE", 1);
  // Loading the menu again makes a new manager but keeps the session flags, so the two values just
  // changed in the store must go unseen.
  LoadMenu();
  EXPECT_EQ(GameSession::endlessUnlocked, true) << "not read again in the same run";
  EXPECT_EQ(GameSession::charlieUnlocked, false);
}

TEST_F(EncryptedValuesManagerTest, EachOfTheSevenIdsUnlocksAndLastsOthersAreIgnored) {
  // Alone, without the store that knows the short forms "hospital" and "noads".
  engine::GameObject::Create("EncryptedValuesManager").AddComponent<EncryptedValuesManager>();
  for (const char* ignored : {"Dog", "Radar", "hospital", "noads", "", "forest", "CHARLIE"})
    Messenger::Post(Messages::PRODUCT_UNLOCKED, ignored);
  for (const auto& unlock : kUnlocks) {
    // An empty optional does not equal false, so this also shows that the flag has been read.
    EXPECT_EQ(*unlock.flag, false) << unlock.id;
    EXPECT_FALSE(engine::ObscuredPrefs::HasKey(unlock.key)) << unlock.key;
  }
  for (const auto& unlock : kUnlocks) Messenger::Post(Messages::PRODUCT_UNLOCKED, unlock.id);
  // Restart drops the session flags and reopens the store, so the values checked next can come
  // only from what was saved.
  Restart();
  for (const auto& unlock : kUnlocks) {
    SCOPED_TRACE(unlock.id);
    EXPECT_EQ(*unlock.flag, true);
    EXPECT_EQ(engine::ObscuredPrefs::GetInt(unlock.key), 1);
  }
}

TEST_F(EncryptedValuesManagerTest, AnUnlockPostedTwiceIsWrittenOnce) {
  LoadMenu();
  Messenger::Post(Messages::PRODUCT_UNLOCKED, "dog");
  const auto values = folder_ / engine::ObscuredStore::kValuesFile;
  const std::string once = engine::testing::ReadFile(values);
  Messenger::Post(Messages::PRODUCT_UNLOCKED, "dog");
  // This setter also unlocks "dog", so it repeats the unlock by the other route. The frames that
  // follow give a postponed write time to show up in the file.
  EncryptedValuesManager::Instance()->DoSomthingNewg1();
  Frames(3);
  EXPECT_EQ(GameSession::dogUnlocked, true);
  EXPECT_EQ(engine::testing::ReadFile(values), once);
}

TEST_F(EncryptedValuesManagerTest, TheDirectSettersUnlockWithoutAMessage) {
  LoadMenu();
  auto& values = *EncryptedValuesManager::Instance();
  // Listed in the order of kUnlocks, not by the number in the name: DoSomthingNewg7 stands third
  // for "tovis.noads" and DoSomthingNewg1 last for "dog".
  const std::vector<void (EncryptedValuesManager::*)(const std::string&)> setters = {
      &EncryptedValuesManager::DoSomthingNewg2, &EncryptedValuesManager::DoSomthingNewg3,
      &EncryptedValuesManager::DoSomthingNewg7, &EncryptedValuesManager::DoSomthingNewg4,
      &EncryptedValuesManager::DoSomthingNewg5, &EncryptedValuesManager::DoSomthingNewg6,
      &EncryptedValuesManager::DoSomthingNewg1};
  for (std::size_t i = 0; i < setters.size(); ++i) {
    SCOPED_TRACE(kUnlocks[i].id);
    (values.*setters[i])("unused");
    EXPECT_EQ(*kUnlocks[i].flag, true);
    EXPECT_EQ(engine::ObscuredPrefs::GetInt(kUnlocks[i].key), 1);
  }
  values.forest();
  EXPECT_EQ(GameSession::fffffffff, true);
  EXPECT_EQ(engine::ObscuredPrefs::GetInt("Forest"), 1);
  // The setters bypass the bus, so a listener that relies on PRODUCT_UNLOCKED hears nothing of
  // these unlocks.
  EXPECT_TRUE(watcher_->products.empty());
}

TEST_F(EncryptedValuesManagerTest, TheVideoDateAndTheFirstRunFlag) {
  engine::ObscuredPrefs::SetString("NEXT_VIDEO", "02/01/2030 10:00:00");
  LoadMenu();
  EXPECT_EQ(GameSession::nextVideoDate, "02/01/2030 10:00:00");
  EXPECT_TRUE(GameSession::firstRun) << "a missing PLAYING_FIRST_TIME counts as the first run";

  EncryptedValuesManager::Instance()->SetNextVideoDate("03/01/2030 10:00:00");
  // The session now differs from the stored date, so the second menu load shows which one wins:
  // the date keeps its session value, while firstRun is read again and turns false.
  GameSession::nextVideoDate = "set in this run";
  engine::ObscuredPrefs::SetInt("PLAYING_FIRST_TIME", 0);
  LoadMenu();
  EXPECT_EQ(GameSession::nextVideoDate, "set in this run");
  EXPECT_FALSE(GameSession::firstRun);
  EXPECT_EQ(engine::ObscuredPrefs::GetString("NEXT_VIDEO"), "03/01/2030 10:00:00");
}

}  // namespace
}  // namespace economy_test
