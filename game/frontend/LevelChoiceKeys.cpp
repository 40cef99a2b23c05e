/*
 * Holds the fixed tables of modes, maps and monsters and answers two questions about them: which
 * key stands at a list index, and which row carries a key. The tables are built on first use and
 * never change afterwards, so the row pointers handed out stay valid for the rest of the run. A
 * row does not store whether it is unlocked; its ChoiceUnlock works that out at each call from the
 * session's cached flags and the product flags passed in. A list index is simply a row's position,
 * so the order of the rows is the order of the cells.
 */
#include "game/frontend/LevelChoiceKeys.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "game/common/GameSession.h"
#include "game/economy/ProductFlags.h"

namespace {

// These three helpers build a row's unlock rule from a single source; a row with two sources, such
// as "dog", spells its rule out.
constexpr ChoiceUnlock Always() { return {.always = true, .session = nullptr, .flag = std::nullopt}; }
constexpr ChoiceUnlock Flag(int flag) { return {.flag = flag}; }
// Keeps the address of the session's flag, not its value, so an unlock during the run counts at
// the next IsUnlocked without rebuilding the table.
ChoiceUnlock Session(std::optional<bool>& cached) { return {.session = &cached, .flag = std::nullopt}; }

// A row that fixes its difficulty has showsDifficulty false; a row without one leaves the choice
// to the player and has it true. Keep the two fields in step when adding a mode.
const std::array<ModeChoice, 4>& Modes() {
  static const std::array<ModeChoice, 4> rows{{
      {"MODE_STANDARD", Always(), Mode::STANDARD, std::nullopt, true},
      {"endless", Session(GameSession::endlessUnlocked), Mode::ENDLESS, Difficulty::Normal, false},
      {"trickortreat", Session(GameSession::trickOrTreatUnlocked), Mode::HALLOWEEN, Difficulty::Normal, false},
      {"PIXEL", Always(), Mode::PIXEL, std::nullopt, true},
  }};
  return rows;
}

// A new map is best added at the end: LevelScrollInit numbers each map's picture by its row, so a
// row put in the middle shifts the numbers of all maps after it. The array size must grow with the
// rows, because a slot left unfilled would have an empty key and could not be found. Rows that
// name no source are MapSource::Game.
const std::array<LevelChoice, 25>& Levels() {
  static const std::array<LevelChoice, 25> rows{{
      {"MANSION", Always(), Level::Mansion},
      {"HOSPITAL", Session(GameSession::hospitalUnlocked), Level::Hospital},
      {"HOSPITALv2", Flag(kFlagHospitalV2), Level::HOSPITALv2},
      {"FOREST", Flag(kFlagForest), Level::FOREST},
      {"Factory", Flag(kFlagSnow), Level::Factory},
      {"Schoolv2", Flag(kFlagSchool), Level::Schoolv2},
      {"garge", Flag(27), Level::garge, MapSource::Download},
      {"MonsterHospital", Flag(17), Level::MonsterHospital},
      {"MonsterCastle", Flag(18), Level::MonsterCastle},
      {"DesertedForest", Flag(19), Level::DesertedForest},
      {"OldVillage", Flag(20), Level::OldVillage},
      {"SkullsVillage", Flag(21), Level::SkullsVillage},
      {"TheNewHospital", Flag(22), Level::TheNewHospital},
      {"MilitaryDistrict", Flag(23), Level::MilitaryDistrict},
      {"oldcity", Flag(26), Level::oldcity},
      {"Map1", Flag(55), Level::Map1, MapSource::Download},
      {"Map2", Flag(56), Level::Map2, MapSource::Download},
      {"Map3", Flag(57), Level::Map3, MapSource::Download},
      {"Map4", Flag(58), Level::Map4, MapSource::Download},
      {"Map5", Flag(59), Level::Map5, MapSource::Download},
      {"Map6", Flag(60), Level::Map6, MapSource::Download},
      {"Map7", Flag(61), Level::Map7, MapSource::Download},
      {"Map8", Flag(62), Level::Map8, MapSource::Download},
      {"Map9", Flag(63), Level::Map9, MapSource::Download},
      {"Map10", Flag(64), Level::Map10, MapSource::Download},
  }};
  return rows;
}

// The list's cells in order; the custom monster, which has no cell, comes last.
constexpr std::size_t kEnemyCells = 37;

// The custom monster must stay last, since EnemyKeyAt cuts the list after the first kEnemyCells
// rows. A new monster goes before it and raises kEnemyCells by one.
const std::array<EnemyChoice, kEnemyCells + 1>& Enemies() {
  static const std::array<EnemyChoice, kEnemyCells + 1> rows{{
      {"KRASUE", Always(), Enemy::Krasue},
      {"charlie", Session(GameSession::charlieUnlocked), Enemy::Charlie},
      {"dog", {.session = &GameSession::dogUnlocked, .flag = kFlagDogRow}, Enemy::Dog},
      {"SANDBOX", Flag(37), Enemy::Sandbox},
      {"doubleenemy", Session(GameSession::doubleEnemyUnlocked), Enemy::Double},
      {"Witch", Flag(3), Enemy::Witch},
      {"sceleton", Flag(4), Enemy::sceleton},
      {"Sorcerer", Flag(5), Enemy::Sorcerer},
      {"GhostW", Flag(10), Enemy::GhostW},
      {"Scarecrow", Flag(11), Enemy::Scarecrow},
      {"Scorpion", Flag(12), Enemy::Scorpion},
      {"Demon", Flag(6), Enemy::Demon},
      {"Rat", Flag(7), Enemy::Rat},
      {"Freak", Flag(8), Enemy::Freak},
      {"Tovi", Flag(9), Enemy::Tovi},
      {"lady", Flag(40), Enemy::lady},
      {"Doctor", Flag(42), Enemy::Doctor},
      {"Enemy_K1", Flag(65), Enemy::Enemy_K1},
      {"Enemy_K2", Flag(66), Enemy::Enemy_K2},
      {"Enemy_C1", Flag(67), Enemy::Enemy_C1},
      {"Enemy_D1", Flag(68), Enemy::Enemy_D1},
      {"Enemy_K3", Flag(69), Enemy::Enemy_K3},
      {"Enemy_C2", Flag(70), Enemy::Enemy_C2},
      {"Enemy_K4", Flag(71), Enemy::Enemy_K4},
      {"Enemy_C3", Flag(72), Enemy::Enemy_C3},
      {"Enemy_D2", Flag(73), Enemy::Enemy_D2},
      {"Enemy_K5", Flag(74), Enemy::Enemy_K5},
      {"Enemy_C4", Flag(75), Enemy::Enemy_C4},
      {"Enemy_K6", Flag(76), Enemy::Enemy_K6},
      {"Enemy_D3", Flag(77), Enemy::Enemy_D3},
      {"Enemy_C5", Flag(78), Enemy::Enemy_C5},
      {"Enemy_K7", Flag(kFlagEnemyK7), Enemy::Enemy_K7},
      {"Enemy_C6", Flag(kFlagEnemyC6), Enemy::Enemy_C6},
      {"Enemy_K8", Flag(81), Enemy::Enemy_K8},
      {"Enemy_K9", Flag(82), Enemy::Enemy_K9},
      {"Enemy_D4", Flag(83), Enemy::Enemy_D4},
      {"Enemy_C7", Flag(84), Enemy::Enemy_C7},
      {"CUSTOM_KRASUE", Always(), Enemy::Custom},
  }};
  return rows;
}

// An index below 0 or past the last row gives the empty key instead of reading outside the table.
// LevelCount in the map list counts up until it meets that empty key, so no row may have an empty
// key itself.
template <class Row>
std::string_view KeyAt(std::span<const Row> rows, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return {};
  return rows[static_cast<std::size_t>(index)].key;
}

// Compares the keys exactly, upper and lower case included: "FOREST" is found, "forest" is not.
// The first match wins, so a key must be unique within its table. Null means that no row has the
// key, and callers have to check for it.
template <class Row>
const Row* Find(std::span<const Row> rows, std::string_view key) {
  if (key.empty()) return nullptr;
  auto it = std::ranges::find(rows, key, &Row::key);
  return it == rows.end() ? nullptr : &*it;
}

}  // namespace

// Tries the sources in turn, and one that grants is enough. The "dog" row, for example, opens by
// its session flag or by its product flag, whichever is set.
bool ChoiceUnlock::IsUnlocked(const std::vector<bool>& productFlags) const {
  if (always) return true;
  // A session flag that has no value yet counts as locked, and the product flag is still tried.
  if (session && session->value_or(false)) return true;
  // The bounds check comes before the read, so a list shorter than the table expects leaves the
  // row locked: flag 27 needs at least 28 entries. An empty list locks every row that depends on a
  // product flag alone.
  return flag && *flag >= 0 && static_cast<std::size_t>(*flag) < productFlags.size() &&
         productFlags[static_cast<std::size_t>(*flag)];
}

std::string_view ModeKeyAt(int index) { return KeyAt<ModeChoice>(Modes(), index); }
std::string_view LevelKeyAt(int index) { return KeyAt<LevelChoice>(Levels(), index); }
// Only the first 37 of the 38 rows are offered: index 36 gives "Enemy_C7" and index 37 the empty
// key, although the custom monster's row is there. FindEnemyChoice searches all 38.
std::string_view EnemyKeyAt(int index) {
  return KeyAt<EnemyChoice>(std::span(Enemies()).first(kEnemyCells), index);
}

const ModeChoice* FindModeChoice(std::string_view key) { return Find<ModeChoice>(Modes(), key); }
const LevelChoice* FindLevelChoice(std::string_view key) { return Find<LevelChoice>(Levels(), key); }
const EnemyChoice* FindEnemyChoice(std::string_view key) { return Find<EnemyChoice>(Enemies(), key); }
