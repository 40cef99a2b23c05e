/*
 * Exercises the static PlayerPrefs calls, which use an internal in-memory store until Bind points
 * them at a PreferenceStore. The binding and the internal store are shared by the whole process,
 * so the fixture clears both before a test and unbinds again after it.
 */
#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {
namespace {

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Unbinding comes first so that DeleteAll empties the internal store and not one that is still
    // bound.
    PlayerPrefs::Bind(nullptr);
    PlayerPrefs::DeleteAll();
  }
  void TearDown() override { PlayerPrefs::Bind(nullptr); }
};

TEST_F(PlayerPrefsTest, WorksBeforeAnythingIsBound) {
  EXPECT_EQ(PlayerPrefs::GetInt("coins", 4), 4);
  PlayerPrefs::SetInt("coins", 9);
  PlayerPrefs::SetFloat("volume", 0.5f);
  PlayerPrefs::SetString("name", "Ada");
  EXPECT_TRUE(PlayerPrefs::HasKey("coins"));
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 9);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");
  EXPECT_FALSE(PlayerPrefs::Store().File().has_value());
  PlayerPrefs::DeleteKey("coins");
  EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
}

TEST_F(PlayerPrefsTest, ForwardsToTheBoundStoreAndBackToMemoryOnNull) {
  TempFolder folder;
  const auto file = folder / "prefs.json";
  PlayerPrefs::SetInt("coins", 1);  // lands in the internal store
  {
    PreferenceStore store(file);
    PlayerPrefs::Bind(&store);
    EXPECT_EQ(&PlayerPrefs::Store(), &store);
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    PlayerPrefs::SetInt("coins", 250);
    PlayerPrefs::SetString("language", "fr");
    EXPECT_EQ(store.GetInt("coins"), 250);
    // PlayerPrefs refers to the very object it was given, so it has to let go before `store`
    // leaves scope.
    PlayerPrefs::Bind(nullptr);
  }
  // The 1 set before binding is back: 250 went to the bound store alone.
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("language"));

  PreferenceStore reopened(file);
  EXPECT_EQ(reopened.GetInt("coins"), 250);
  EXPECT_EQ(reopened.GetString("language"), "fr");
}

}  // namespace
}  // namespace engine::testing
