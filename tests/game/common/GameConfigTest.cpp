/*
 * Compares the balance tables behind GameConfig with literal rows: bags to activate per floor,
 * bags to collect, best-time keys and enemy speeds. Three of the lookups answer with an optional,
 * where nullopt means that the combination has no row. The number of bags to collect depends on
 * the difficulty alone and has a fallback instead of an empty answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/GameConfig.h"

namespace {

using Bags = GameConfig::BagsPerFloor;
using Speed = GameConfig::EnemySpeed;

TEST(GameConfig, BagsToActivate) {
  struct Row {
    Level level;
    Difficulty difficulty;
    // An expected nullopt is compared like any other value: it equals only an empty answer, so a
    // row that appears in the table by accident fails the test.
    std::optional<Bags> bags;
  };
  // The counts do not simply rise with the difficulty: Hospital asks for 7, 5, 7 on Easy but 8, 6,
  // 8 on Casual. Schoolv2 has no rows even though School does.
  const std::vector<Row> rows = {
      {Level::Hospital, Difficulty::Casual, Bags{8, 6, 8}},
      {Level::Hospital, Difficulty::Easy, Bags{7, 5, 7}},
      {Level::Hospital, Difficulty::Normal, Bags{10, 6, 9}},
      {Level::Hospital, Difficulty::Nightmare, Bags{12, 6, 12}},
      {Level::Mansion, Difficulty::Casual, Bags{12, 6, 12}},
      {Level::School, Difficulty::Hard, Bags{12, 6, 12}},
      {Level::FOREST, Difficulty::Normal, std::nullopt},
      {Level::Schoolv2, Difficulty::Normal, std::nullopt},
      {Level::OpenW, Difficulty::Easy, std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(EnumName(row.level)) + " " + std::string(EnumName(row.difficulty)));
    EXPECT_EQ(GameConfig::GetBagsToActivate(row.difficulty, row.level), row.bags);
  }
}

// In the rows above, the three floors together never hold fewer bags than this number: Hospital on
// Normal activates 10 + 6 + 9 = 25 for 20 to collect, and on Nightmare 12 + 6 + 12 = 30 for 30.
TEST(GameConfig, EveryDifficultyHasBagsToCollect) {
  EXPECT_EQ(GameConfig::GetBagsToCollect(Difficulty::Casual), 6);
  EXPECT_EQ(GameConfig::GetBagsToCollect(Difficulty::Easy), 12);
  EXPECT_EQ(GameConfig::GetBagsToCollect(Difficulty::Normal), 20);
  EXPECT_EQ(GameConfig::GetBagsToCollect(Difficulty::Hard), 30);
  EXPECT_EQ(GameConfig::GetBagsToCollect(Difficulty::Nightmare), 30);
}

TEST(GameConfig, BestTimeKeys) {
  struct Row {
    Level level;
    Difficulty difficulty;
    std::optional<std::string_view> key;
  };
  // School answers with the MANSION keys, so both levels lead to the same stored time. HOSPITALv2
  // does not borrow the HOSPITAL keys. A changed spelling would no longer find times stored under
  // the old key.
  const std::vector<Row> rows = {
      {Level::Mansion, Difficulty::Casual, "MANSION_CASUAL_TIME"},
      {Level::School, Difficulty::Easy, "MANSION_EASY_TIME"},
      {Level::School, Difficulty::Nightmare, "MANSION_NIGHTMARE_TIME"},
      {Level::Hospital, Difficulty::Normal, "HOSPITAL_NORMAL_TIME"},
      {Level::Hospital, Difficulty::Hard, "HOSPITAL_HARD_TIME"},
      {Level::HOSPITALv2, Difficulty::Hard, std::nullopt},
      {Level::Prison, Difficulty::Normal, std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(EnumName(row.level)) + " " + std::string(EnumName(row.difficulty)));
    EXPECT_EQ(GameConfig::GetBestScorePlayerPrefsKey(row.difficulty, row.level), row.key);
  }
}

TEST(GameConfig, EnemySpeeds) {
  struct Row {
    Platform platform;
    Enemy enemy;
    Difficulty difficulty;
    std::optional<Speed> speed;
  };
  // The platform is a real part of the lookup: Krasue on Casual has 0.5 and 1 on Mobile but 0.5
  // and 2.5 on PC, Sandbox has a Mobile row and no PC row, and Krasue on Normal finds nothing on
  // Switch.
  const std::vector<Row> rows = {
      {Platform::Mobile, Enemy::Krasue, Difficulty::Casual, Speed{0.5f, 1.f}},
      {Platform::Mobile, Enemy::Dog, Difficulty::Easy, Speed{1.f, 1.7f}},
      {Platform::Mobile, Enemy::Sandbox, Difficulty::Normal, Speed{1.5f, 2.5f}},
      {Platform::Mobile, Enemy::Custom, Difficulty::Hard, Speed{3.f, 4.5f}},
      {Platform::Mobile, Enemy::Double, Difficulty::Nightmare, Speed{3.5f, 5.5f}},
      {Platform::Mobile, Enemy::Charlie, Difficulty::Normal, Speed{1.7f, 2.7f}},
      {Platform::Mobile, Enemy::Charlie, Difficulty::Nightmare, Speed{4.2f, 6.2f}},
      {Platform::PC, Enemy::Krasue, Difficulty::Casual, Speed{0.5f, 2.5f}},
      {Platform::PC, Enemy::Krasue, Difficulty::Nightmare, Speed{6.f, 8.f}},
      {Platform::PC, Enemy::Charlie, Difficulty::Easy, Speed{1.2f, 1.7f}},
      {Platform::PC, Enemy::Dog, Difficulty::Hard, Speed{3.f, 4.5f}},
      {Platform::PC, Enemy::Sandbox, Difficulty::Normal, std::nullopt},
      {Platform::Mobile, Enemy::Witch, Difficulty::Casual, std::nullopt},
      {Platform::Mobile, Enemy::Witch, Difficulty::Nightmare, std::nullopt},
      {Platform::Mobile, Enemy::Tovi, Difficulty::Normal, std::nullopt},
      {Platform::Switch, Enemy::Krasue, Difficulty::Normal, std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(EnumName(row.platform)) + " " + std::string(EnumName(row.enemy)) + " " +
                 std::string(EnumName(row.difficulty)));
    EXPECT_EQ(GameConfig::GetEnemySpeed(row.platform, row.enemy, row.difficulty), row.speed);
  }
}

TEST(GameConfig, ADifficultyThatNamesNoMemberFindsNothing) {
  // 7 lies beyond Nightmare, which is 4. The other arguments below are ones that have rows for
  // real difficulties, so only the difficulty can be the reason for an empty answer.
  const auto bad = static_cast<Difficulty>(7);
  EXPECT_EQ(GameConfig::GetBagsToActivate(bad, Level::Mansion), std::nullopt);
  EXPECT_EQ(GameConfig::GetBestScorePlayerPrefsKey(bad, Level::Mansion), std::nullopt);
  EXPECT_EQ(GameConfig::GetEnemySpeed(Platform::Mobile, Enemy::Krasue, bad), std::nullopt);
  // Here the caller gets no sign that the difficulty was bad; 20 is the same number that Normal
  // gives.
  EXPECT_EQ(GameConfig::GetBagsToCollect(bad), 20) << "falls back to the normal count";
}

}  // namespace
