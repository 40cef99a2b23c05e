/*
 * Holds the coin prices in a compile-time table and finds rows by product id or by flag number.
 * Both searches scan from the top and return a copy of the first match, or nothing. The ids view
 * string literals and the table is static, so the results stay valid for the whole run.
 */
#include "game/economy/CoinPriceTable.h"

#include <array>

#include "game/economy/ProductFlags.h"

namespace {

// The flag is stored data, not the row's position: "forest" is the seventh row but has flag 0, and
// "Radar" with 79 stands before "Enemy_K1" with 65. Reordering rows is therefore harmless, while
// changing a number ties the product to another flag. Ids and flags must stay unique, or the later
// row is never found.
constexpr std::array kCoinPrices = std::to_array<CoinPrice>({
    {"charlie", 300, std::nullopt},
    {"tovis.hospital", 300, std::nullopt},
    {"dog", 300, std::nullopt},
    {"endless", 100, std::nullopt},
    {"trickortreat", 100, std::nullopt},
    {"doubleenemy", 100, std::nullopt},
    {"forest", 300, 0},
    {"snow", 500, 1},
    {"v2", 300, 2},
    {"Witch", 300, 3},
    {"sceleton", 300, 4},
    {"Sorcerer", 300, 5},
    {"Demon", 400, 6},
    {"Rat", 400, 7},
    {"Freak", 500, 8},
    {"Tovi", 500, 9},
    {"GhostW", 300, 10},
    {"Scarecrow", 300, 11},
    {"Scorpion", 300, 12},
    {"School", 500, 14},
    {"MonsterHospital", 500, 17},
    {"MonsterCastle", 500, 18},
    {"DesertedForest", 500, 19},
    {"OldVillage", 500, 20},
    {"SkullsVillage", 500, 21},
    {"TheNewHospital", 500, 22},
    {"MilitaryDistrict", 500, 23},
    {"oldcity", 500, 26},
    {"garge", 500, 27},
    {"BusinessMan", 300, 28},
    {"Girl2", 300, 29},
    {"Prisoner", 300, 30},
    {"Rebel", 400, 31},
    {"Soldier_Gas", 400, 32},
    {"Knight", 400, 33},
    {"Warrior", 600, 34},
    {"CatGirl", 400, 35},
    {"Witchcraft", 750, 36},
    {"sandbox", 600, 37},
    {"Detective", 300, 38},
    {"Santa", 600, 39},
    {"Lady", 500, 40},
    {"koarean", 300, 41},
    {"Doctor", 500, 42},
    {"Character1", 300, 45},
    {"Character2", 300, 46},
    {"Character3", 300, 47},
    {"Character4", 300, 48},
    {"Character5", 300, 49},
    {"Character6", 300, 50},
    {"Character7", 300, 51},
    {"Character8", 300, 52},
    {"Character9", 300, 53},
    {"Character10", 300, 54},
    {"Map1", 500, 55},
    {"Map2", 500, 56},
    {"Map3", 500, 57},
    {"Map4", 500, 58},
    {"Map5", 500, 59},
    {"Map6", 500, 60},
    {"Map7", 500, 61},
    {"Map8", 500, 62},
    {"Map9", 500, 63},
    {"Map10", 500, 64},
    {"Radar", 1000, 79},
    {"BagRadar", 1000, 80},
    {"Enemy_K1", 300, 65},
    {"Enemy_K2", 300, 66},
    {"Enemy_C1", 300, 67},
    {"Enemy_D1", 300, 68},
    {"Enemy_K3", 300, 69},
    {"Enemy_C2", 300, 70},
    {"Enemy_K4", 300, 71},
    {"Enemy_C3", 300, 72},
    {"Enemy_D2", 300, 73},
    {"Enemy_K5", 300, 74},
    {"Enemy_C4", 300, 75},
    {"Enemy_K6", 300, 76},
    {"Enemy_D3", 300, 77},
    {"Enemy_C5", 300, 78},
    {"Enemy_K7", 300, kFlagEnemyK7},
    {"Enemy_C6", 300, kFlagEnemyC6},
    {"Enemy_K8", 300, 81},
    {"Enemy_K9", 300, 82},
    {"Enemy_D4", 300, 83},
    {"Enemy_C7", 300, 84},
});

}  // namespace

std::span<const CoinPrice> CoinPrices() { return kCoinPrices; }

// Compares the whole id, so "Witch" does not match "Witchcraft".
std::optional<CoinPrice> FindCoinPrice(std::string_view id) {
  for (const CoinPrice& row : kCoinPrices)
    if (row.id == id) return row;
  return std::nullopt;
}

// A row without a flag never equals a number, so flag 0 finds "forest" and not "charlie".
std::optional<CoinPrice> FindCoinPriceOfFlag(int flag) {
  for (const CoinPrice& row : kCoinPrices)
    if (row.flag == flag) return row;
  return std::nullopt;
}
