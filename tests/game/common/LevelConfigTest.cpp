/*
 * Checks that LevelConfig::Create gathers the GameConfig answers for one choice of difficulty,
 * level, platform and enemy into a single object, and that it gives nothing at all when a needed
 * row is missing.
 */
#include <gtest/gtest.h>

#include "game/common/LevelConfig.h"

namespace {

TEST(LevelConfig, FillsEveryPartFromTheTables) {
  auto config = LevelConfig::Create(Difficulty::Normal, Level::Hospital, Platform::Mobile, Enemy::Krasue);
  // Ends the test if the result is empty, because the lines below reach through it.
  ASSERT_TRUE(config);
  EXPECT_EQ(config->GetDifficulty(), Difficulty::Normal);
  EXPECT_EQ(config->GetLevel(), Level::Hospital);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(config->GetBagsToActivate(), (GameConfig::BagsPerFloor{10, 6, 9}));
  EXPECT_EQ(config->GetBagsToCollect(), 20);
  EXPECT_EQ(config->GetBestScorePlayerPrefsKey(), "HOSPITAL_NORMAL_TIME");
  EXPECT_EQ(config->GetEnemySpeed(), (GameConfig::EnemySpeed{1.5f, 2.5f}));
}

TEST(LevelConfig, TheSchoolUsesTheMansionKeys) {
  auto config = LevelConfig::Create(Difficulty::Easy, Level::School, Platform::PC, Enemy::Charlie);
  ASSERT_TRUE(config);
  EXPECT_EQ(config->GetBestScorePlayerPrefsKey(), "MANSION_EASY_TIME");
  EXPECT_EQ(config->GetEnemySpeed(), (GameConfig::EnemySpeed{1.2f, 1.7f}));
}

TEST(LevelConfig, AMissingRowGivesNoConfiguration) {
  struct Row {
    const char* why;
    Difficulty difficulty;
    Level level;
    Platform platform;
    Enemy enemy;
  };
  // One missing part is enough to lose the whole configuration: the FOREST row fails although
  // Krasue has Mobile speeds on Normal, as the first test shows. Double has speeds on Mobile but
  // not on PC.
  const Row rows[] = {
      {"level without rows", Difficulty::Normal, Level::FOREST, Platform::Mobile, Enemy::Krasue},
      {"monster without speeds", Difficulty::Normal, Level::Mansion, Platform::Mobile, Enemy::Witch},
      {"platform without speeds", Difficulty::Normal, Level::Mansion, Platform::Switch, Enemy::Krasue},
      {"monster without speeds on that platform", Difficulty::Hard, Level::Hospital, Platform::PC, Enemy::Double},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    EXPECT_FALSE(LevelConfig::Create(row.difficulty, row.level, row.platform, row.enemy));
  }
  // The collect count does not depend on the level, so it stays available when Create gives
  // nothing.
  EXPECT_EQ(GameConfig::GetBagsToCollect(Difficulty::Normal), 20) << "still there without a configuration";
}

}  // namespace
