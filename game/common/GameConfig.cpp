/*
 * Holds the match tables and answers lookups in them. A lookup first checks that the difficulty is
 * a member, then searches for the row of its level, or of its platform and monster, and last uses
 * the difficulty's value as the index into that row. A missing row gives an empty result without a
 * report, while a bad difficulty is reported as an error. The tables are constants, so calls share
 * no changing state and may come in any order.
 */
#include "game/common/GameConfig.h"

#include "engine/core/Report.h"

namespace {

// One entry per difficulty, Casual to Nightmare.
template <class T>
using PerDifficulty = std::array<T, EnumCount<Difficulty>()>;

using BagsPerFloor = GameConfig::BagsPerFloor;
using EnemySpeed = GameConfig::EnemySpeed;

struct BagsRow {
  Level level = Level::Mansion;
  PerDifficulty<BagsPerFloor> bags{};
};

constexpr BagsPerFloor kTwelveSixTwelve = {12, 6, 12};
// All five entries are written out because an array filled from a shorter list still compiles: a
// sixth difficulty would get zeros here until its entry is added.
constexpr PerDifficulty<BagsPerFloor> kTwelveSixTwelveEverywhere = {
    kTwelveSixTwelve, kTwelveSixTwelve, kTwelveSixTwelve, kTwelveSixTwelve, kTwelveSixTwelve};

// Each entry adds up to at least the count in kBagsToCollect. Hospital on Normal has 10 + 6 + 9 =
// 25 for 20 to collect, but on Hard 12 + 6 + 12 = 30 for exactly 30, so lowering a Hard or
// Nightmare number leaves too few.
constexpr BagsRow kBagsToActivate[] = {
    {Level::Mansion, kTwelveSixTwelveEverywhere},
    {Level::Hospital, {{{8, 6, 8}, {7, 5, 7}, {10, 6, 9}, {12, 6, 12}, {12, 6, 12}}}},
    {Level::School, kTwelveSixTwelveEverywhere},
};

constexpr PerDifficulty<int> kBagsToCollect = {6, 12, 20, 30, 30};

using TimeKeys = PerDifficulty<std::string_view>;

constexpr TimeKeys kMansionTimeKeys = {"MANSION_CASUAL_TIME", "MANSION_EASY_TIME", "MANSION_NORMAL_TIME",
                                       "MANSION_HARD_TIME", "MANSION_NIGHTMARE_TIME"};
constexpr TimeKeys kHospitalTimeKeys = {"HOSPITAL_CASUAL_TIME", "HOSPITAL_EASY_TIME", "HOSPITAL_NORMAL_TIME",
                                        "HOSPITAL_HARD_TIME", "HOSPITAL_NIGHTMARE_TIME"};

struct TimeKeysRow {
  Level level = Level::Mansion;
  // A pointer, so that two levels can share one table.
  const TimeKeys* keys = nullptr;
};

// The school keeps its best times under the mansion's keys.
constexpr TimeKeysRow kBestTimeKeys[] = {
    {Level::Mansion, &kMansionTimeKeys},
    {Level::School, &kMansionTimeKeys},
    {Level::Hospital, &kHospitalTimeKeys},
};

struct SpeedRow {
  Platform platform = Platform::Mobile;
  Enemy enemy = Enemy::Krasue;
  PerDifficulty<EnemySpeed> speeds{};
};

// In each pair the chase speed is above the patrol speed.
constexpr PerDifficulty<EnemySpeed> kStandard = {{{0.5f, 1.f}, {1.f, 1.7f}, {1.5f, 2.5f}, {3.f, 4.5f}, {3.5f, 5.5f}}};
constexpr PerDifficulty<EnemySpeed> kMobileCharlie = {{{0.6f, 1.1f}, {1.2f, 1.9f}, {1.7f, 2.7f}, {3.2f, 4.7f}, {4.2f, 6.2f}}};
constexpr PerDifficulty<EnemySpeed> kPcKrasue = {{{0.5f, 2.5f}, {2.5f, 4.5f}, {3.5f, 5.5f}, {5.f, 7.f}, {6.f, 8.f}}};
// Patrols as kMobileCharlie does and chases as kStandard does.
constexpr PerDifficulty<EnemySpeed> kPcCharlie = {{{0.6f, 1.f}, {1.2f, 1.7f}, {1.7f, 2.5f}, {3.2f, 4.5f}, {4.2f, 5.5f}}};

// The Switch has no rows.
constexpr SpeedRow kEnemySpeeds[] = {
    {Platform::Mobile, Enemy::Krasue, kStandard},  {Platform::Mobile, Enemy::Dog, kStandard},
    {Platform::Mobile, Enemy::Sandbox, kStandard}, {Platform::Mobile, Enemy::Custom, kStandard},
    {Platform::Mobile, Enemy::Double, kStandard},  {Platform::Mobile, Enemy::Charlie, kMobileCharlie},
    {Platform::PC, Enemy::Krasue, kPcKrasue},      {Platform::PC, Enemy::Charlie, kPcCharlie},
    {Platform::PC, Enemy::Dog, kStandard},
};

// Returns the first match, so a second row for the same key would never be reached. Row cannot be
// deduced and has to be named by the caller.
template <class Row, class Matches>
const Row* FindRow(const auto& rows, Matches matches) {
  for (const Row& row : rows)
    if (matches(row)) return &row;
  return nullptr;
}

// A difficulty made by a bad cast would read past the tables.
bool Known(Difficulty difficulty) {
  // IsMember compares as std::size_t, so a negative value becomes a huge one and is refused too.
  if (IsMember(difficulty)) return true;
  engine::Report().Error("difficulty {} is not a member; the match tables have nothing for it",
                         static_cast<int>(difficulty));
  return false;
}

std::size_t At(Difficulty difficulty) { return static_cast<std::size_t>(difficulty); }

}  // namespace

std::optional<BagsPerFloor> GameConfig::GetBagsToActivate(Difficulty difficulty, Level level) {
  if (!Known(difficulty)) return std::nullopt;
  const auto* row = FindRow<BagsRow>(kBagsToActivate, [&](const BagsRow& r) { return r.level == level; });
  if (!row) return std::nullopt;
  return row->bags[At(difficulty)];
}

int GameConfig::GetBagsToCollect(Difficulty difficulty) {
  // An int cannot say "nothing", so a bad difficulty is reported and gets Normal's count, 20.
  return kBagsToCollect[At(Known(difficulty) ? difficulty : Difficulty::Normal)];
}

std::optional<std::string_view> GameConfig::GetBestScorePlayerPrefsKey(Difficulty difficulty, Level level) {
  if (!Known(difficulty)) return std::nullopt;
  const auto* row = FindRow<TimeKeysRow>(kBestTimeKeys, [&](const TimeKeysRow& r) { return r.level == level; });
  if (!row) return std::nullopt;
  // The view points at a string literal and stays valid for the whole run. School on Casual gives
  // "MANSION_CASUAL_TIME".
  return (*row->keys)[At(difficulty)];
}

std::optional<EnemySpeed> GameConfig::GetEnemySpeed(Platform platform, Enemy enemy, Difficulty difficulty) {
  if (!Known(difficulty)) return std::nullopt;
  // Platform and monster must match together: Double has a row on Mobile but none on PC, so on PC
  // it gets nothing.
  const auto* row = FindRow<SpeedRow>(
      kEnemySpeeds, [&](const SpeedRow& r) { return r.platform == platform && r.enemy == enemy; });
  if (!row) return std::nullopt;
  return row->speeds[At(difficulty)];
}
