/*
 * Turns the facts of one escape into the preference keys it earns. The session is first copied
 * into a summary, and the key functions work on that summary alone, so they neither read the
 * session nor write anything. Storing the keys, and asking whether the difficulty earns vehicles
 * at all, is left to the caller.
 */
#include "game/escape/EscapeRewards.h"

#include <array>
#include <optional>

#include "game/common/GameSession.h"

namespace {

// The key is the preference that the escape on this map sets.
struct VehicleRow {
  Level2 map;
  std::string_view key;
};

// Keyed by the map picked in the menu; the Mansion is tested on the match's own map.
constexpr std::array<VehicleRow, 24> kVehicles{{
    {Level2::HOSPITALv2, "Mapcars2"},     {Level2::FOREST, "Mapcars3"},          {Level2::Factory, "Mapcars4"},
    {Level2::Schoolv2, "Mapcars5"},       {Level2::Hospital, "Mapcars6"},        {Level2::garge, "Mapcars7"},
    {Level2::MonsterHospital, "Mapcars8"}, {Level2::DesertedForest, "Mapcars9"}, {Level2::MonsterCastle, "Mapcars10"},
    {Level2::OldVillage, "Mapcars11"},    {Level2::oldcity, "Mapcars12"},        {Level2::MilitaryDistrict, "Mapcars13"},
    {Level2::TheNewHospital, "Mapcars14"}, {Level2::SkullsVillage, "Mapcars15"}, {Level2::Map1, "Mapcars16"},
    {Level2::Map2, "Mapcars17"},          {Level2::Map3, "Mapcars18"},           {Level2::Map4, "Mapcars19"},
    {Level2::Map5, "Mapcars20"},          {Level2::Map6, "Mapcars21"},           {Level2::Map7, "Mapcars22"},
    {Level2::Map8, "Mapcars23"},          {Level2::Map9, "Mapcars24"},           {Level2::Map10, "Mapcars25"},
}};

// A Nightmare escape on one map against one monster.
struct NightmareTask {
  // Compared with the map of the match, not with the one picked in the menu.
  std::optional<Level> level;  // any map when empty
  Enemy enemy;
  std::string_view key;
};

// An empty map matches everywhere: Enemy_D1 earns "Task6" on any map, but Enemy_C1 earns "Task23"
// only in Schoolv2.
constexpr std::array<NightmareTask, 11> kNightmareTasks{{
    {std::nullopt, Enemy::Double, "Task5"},
    {std::nullopt, Enemy::Enemy_D1, "Task6"},
    {Level::OldVillage, Enemy::lady, "Task22"},
    {Level::Schoolv2, Enemy::Enemy_C1, "Task23"},
    {Level::Factory, Enemy::Enemy_K1, "Task24"},
    {Level::MonsterCastle, Enemy::Demon, "Task25"},
    {Level::FOREST, Enemy::sceleton, "Task26"},
    {Level::MilitaryDistrict, Enemy::Dog, "Task27"},
    {Level::TheNewHospital, Enemy::Doctor, "Task28"},
    {Level::Map2, Enemy::Enemy_K2, "Task29"},
    {Level::Map3, Enemy::Enemy_K3, "Task30"},
}};

}  // namespace

// The values are matched to the summary's fields by position, so their order must follow the
// declaration.
EscapeSummary EscapeSummary::OfSession() {
  return {GameSession::difficulty, GameSession::mode, GameSession::level, GameSession::level2, GameSession::enemy};
}

// Names the difficulties that earn; any other value, Casual among them, earns nothing.
bool EarnsVehicleUnlocks(Difficulty difficulty) {
  return difficulty == Difficulty::Normal || difficulty == Difficulty::Hard || difficulty == Difficulty::Nightmare;
}

// The result can be empty. The returned views point to string literals, so they outlive the
// vector.
std::vector<std::string_view> VehicleUnlockKeys(const EscapeSummary& escape) {
  std::vector<std::string_view> keys;
  // Tests level while the table tests level2. The two checks are independent, so a match whose two
  // maps differ can yield both keys.
  if (escape.level == Level::Mansion) keys.push_back("Mapcars1");
  for (const VehicleRow& row : kVehicles)
    if (row.map == escape.level2) keys.push_back(row.key);
  return keys;
}

// Difficulty tasks do not add up: Nightmare gives "Task3" without "Task2". A Nightmare escape from
// OldVillage against lady, outside HALLOWEEN, gives "Task3" and "Task22"; a Normal one in STANDARD
// gives nothing.
std::vector<std::string_view> EscapeTaskKeys(const EscapeSummary& escape) {
  std::vector<std::string_view> keys;
  if (escape.difficulty == Difficulty::Casual) keys.push_back("Task1");
  if (escape.difficulty == Difficulty::Hard) keys.push_back("Task2");
  if (escape.difficulty == Difficulty::Nightmare) keys.push_back("Task3");
  if (escape.mode == Mode::HALLOWEEN) keys.push_back("Task4");
  // The remaining tasks need Nightmare, and the table itself does not say so; this return is what
  // enforces it.
  if (escape.difficulty != Difficulty::Nightmare) return keys;
  for (const NightmareTask& task : kNightmareTasks)
    if (task.enemy == escape.enemy && (!task.level || *task.level == escape.level)) keys.push_back(task.key);
  return keys;
}
