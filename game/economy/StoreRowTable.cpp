/*
 * Builds the list that ties each store row to a product, a flag and a map icon. The numbered rows
 * are computed from their row number and named by the coin price table; the named rows come from a
 * written list and are appended after them. The list is built on the first request and shared by
 * later callers.
 */
#include "game/economy/StoreRowTable.h"

#include <array>
#include <utility>
#include <vector>

#include "game/common/GameSession.h"
#include "game/economy/CoinPriceTable.h"
#include "game/economy/ProductFlags.h"

namespace {

// Rows 0 to 61 give flags 17 to 78. Row 62 breaks the run, so from row 63 the offset is one less:
// row 63 gives 79 and row 69 gives 85. Row 70 takes the last return.
int FlagOfNumberedRow(int row) {
  if (row <= 61) return row + 17;
  if (row == 62) return kFlagEnemyK7;
  if (row <= 69) return row + 16;
  return kFlagEnemyC6;
}

// Rows whose entry no coin price sets.
std::string_view LabelOf(int flag) {
  // Flag 85, which belongs to row 69, has no case of its own and would take the default.
  switch (flag) {
    case kFlagMapsBundle: return "maps bundle";
    case kFlagMonstersBundle: return "monsters bundle";
    case 43: return "skull character 1";
    case 44: return "skull character 2";
    default: return "row 69";
  }
}

// Map icons of the numbered rows, by flag.
constexpr std::array<std::pair<int, int>, 16> kMapIcons = {{
    {17, 6}, {18, 8}, {19, 7}, {20, 9}, {21, 13}, {22, 12}, {23, 11}, {26, 10}, {27, 5},
    {55, 14}, {56, 15}, {57, 16}, {58, 17}, {59, 18}, {60, 19}, {61, 20},
}};

// An empty result means no icon; 0 cannot serve for that, since the "v2" row uses icon 0.
std::optional<int> MapIconOf(int flag) {
  for (auto [iconFlag, icon] : kMapIcons)
    if (iconFlag == flag) return icon;
  return std::nullopt;
}

std::vector<StoreRowDef> BuildDefs() {
  std::vector<StoreRowDef> defs;
  // The position in the list is the row number, so each numbered row must add exactly one entry,
  // priced or not.
  for (int row = 0; row < kNumberedStoreRows; ++row) {
    const int flag = FlagOfNumberedRow(row);
    auto price = FindCoinPriceOfFlag(flag);
    // The definition holds a view of the name, not a copy, so the text behind it must live as long
    // as the list.
    defs.push_back({price ? price->id : LabelOf(flag), flag, nullptr, MapIconOf(flag)});
  }
  // Flags come from the coin price table; the dog and No Ads rows also have entries of their own.
  struct Named {
    std::string_view product;
    // A pointer, so whoever reads the row sees the session's present value and not the one from
    // when the list was built.
    std::optional<bool>* sessionFlag = nullptr;
    std::optional<int> mapIcon;
    // Takes precedence over the flag of the coin price entry.
    std::optional<int> ownFlag;
  };
  const Named named[] = {
      {"charlie", &GameSession::charlieUnlocked, std::nullopt, std::nullopt},
      {"tovis.hospital", &GameSession::hospitalUnlocked, 4, std::nullopt},
      {"tovis.noads", &GameSession::noAdsBought, std::nullopt, kFlagNoAds},
      {"endless", &GameSession::endlessUnlocked, std::nullopt, std::nullopt},
      {"trickortreat", &GameSession::trickOrTreatUnlocked, std::nullopt, std::nullopt},
      {"doubleenemy", &GameSession::doubleEnemyUnlocked, std::nullopt, std::nullopt},
      {"dog", &GameSession::dogUnlocked, std::nullopt, kFlagDogRow},
      {"forest", nullptr, 1, std::nullopt},
      {"snow", nullptr, 2, std::nullopt},
      {"v2", nullptr, 0, std::nullopt},
      {"Witch", nullptr, std::nullopt, std::nullopt},
      {"sceleton", nullptr, std::nullopt, std::nullopt},
      {"Sorcerer", nullptr, std::nullopt, std::nullopt},
      {"Demon", nullptr, std::nullopt, std::nullopt},
      {"Rat", nullptr, std::nullopt, std::nullopt},
      {"Freak", nullptr, std::nullopt, std::nullopt},
      {"Tovi", nullptr, std::nullopt, std::nullopt},
      {"GhostW", nullptr, std::nullopt, std::nullopt},
      {"Scarecrow", nullptr, std::nullopt, std::nullopt},
      {"Scorpion", nullptr, std::nullopt, std::nullopt},
      {"everything bundle", nullptr, std::nullopt, kFlagEverythingBundle},
      {"School", nullptr, 3, std::nullopt},
  };
  for (const Named& row : named) {
    auto price = FindCoinPrice(row.product);
    // The row's own flag wins, then the price entry's, else none. "dog" gets kFlagDogRow whatever
    // its price entry says, while "forest" depends on that entry.
    defs.push_back({row.product, row.ownFlag ? row.ownFlag : price ? price->flag : std::nullopt, row.sessionFlag,
                     row.mapIcon});
  }
  return defs;
}

}  // namespace

std::span<const StoreRowDef> StoreRowDefs() {
  // Initialised once, on the first call. The span points into this vector, so it stays valid only
  // because the vector is not changed afterwards.
  static const std::vector<StoreRowDef> defs = BuildDefs();
  return defs;
}
