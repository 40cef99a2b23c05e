/*
 * Sorts a product id and its optional flag into a kind, then derives the map key, picture name and
 * translated name from it. Nothing is remembered between calls; the answers come from the
 * arguments, small constant tables and the current translations. Picture and name both ask for the
 * map key first, and an empty key sends them on to their other rules. A new map or monster flag
 * therefore has to be known to the flag tests, or the product ends up as a character.
 */
#include "game/economy/StoreProducts.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/text/Localization.h"
#include "game/economy/ProductFlags.h"

namespace {

// Both ends belong to the range.
constexpr int kFirstNumberedMap = 55, kLastNumberedMap = 64;

// Maps whose product id is not their key in the level choice.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kMapKeys{{
    {"forest", "FOREST"}, {"snow", "Factory"}, {"v2", "HOSPITALv2"}, {"School", "Schoolv2"},
    {"tovis.hospital", "HOSPITAL"},
}};

// Products named by the term of their cell in the level choice.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kSharedNames{{
    {"charlie", "Charlie"}, {"dog", "GoodBoy"}, {"doubleenemy", "DoubleEnemyModeName"},
    {"sandbox", "SandboxMode"}, {"endless", "Endless"}, {"trickortreat", "trickOrTreat"},
}};

// Looked up by the seventh character of an "Enemy_" id; the second value is a translation term,
// not text to show.
constexpr std::array<std::pair<char, std::string_view>, 3> kEnemyFamilies{{
    {'K', "Krasue"}, {'C', "StoreEnemyClown"}, {'D', "StoreEnemyHound"},
}};

// Indexed by the number itself, so entry 0 is only a filler and 9 is the highest number with a
// numeral.
constexpr std::array<std::string_view, 10> kRoman{"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};

constexpr std::array<int, 9> kOtherMapFlags{17, 18, 19, 20, 21, 22, 23, 26, 27};

bool IsMapFlag(int flag) {
  return flag == kFlagForest || flag == kFlagSnow || flag == kFlagHospitalV2 || flag == kFlagSchool ||
         std::ranges::find(kOtherMapFlags, flag) != kOtherMapFlags.end() ||
         (flag >= kFirstNumberedMap && flag <= kLastNumberedMap);
}

// The ranges are closed at both ends, and flags between them, such as 38 or 79, do not match by
// range.
bool IsMonsterFlag(int flag) {
  return (flag >= 3 && flag <= 12) || flag == 37 || flag == 40 || flag == 42 || (flag >= 65 && flag <= 78) ||
         (flag >= 81 && flag <= 84) || flag == kFlagEnemyK7 || flag == kFlagEnemyC6 || flag == kFlagDogRow;
}

}  // namespace

// The ids come before the flags because an id rule must hold even without a flag: "charlie" with
// no flag would otherwise be a Bundle. Character is what remains when no test matches.
StoreProductKind KindOfProduct(std::string_view product, std::optional<int> flag) {
  if (product == "tovis.hospital") return StoreProductKind::Map;
  if (product == "endless" || product == "trickortreat") return StoreProductKind::Mode;
  if (product == "charlie" || product == "dog" || product == "doubleenemy") return StoreProductKind::Monster;
  // The tests below dereference the flag, so they must stay after this return.
  if (!flag) return StoreProductKind::Bundle;
  if (IsMapFlag(*flag)) return StoreProductKind::Map;
  if (IsMonsterFlag(*flag)) return StoreProductKind::Monster;
  if (*flag == kFlagRadar || *flag == kFlagBagRadar) return StoreProductKind::Tool;
  if (*flag == kFlagEverythingBundle || *flag == kFlagMapsBundle || *flag == kFlagMonstersBundle ||
      *flag == kFlagNoAds)
    return StoreProductKind::Bundle;
  return StoreProductKind::Character;
}

// An id missing from kMapKeys is its own key: "snow" gives "Factory", while a map id that is not
// listed comes back unchanged.
std::string MapKeyOfProduct(std::string_view product, std::optional<int> flag) {
  if (KindOfProduct(product, flag) != StoreProductKind::Map) return {};
  const auto* renamed = std::ranges::find(kMapKeys, product, &std::pair<std::string_view, std::string_view>::first);
  return std::string(renamed != kMapKeys.end() ? renamed->second : product);
}

std::string PictureOfProduct(std::string_view product, std::optional<int> flag) {
  if (std::string key = MapKeyOfProduct(product, flag); !key.empty()) return "map_" + key;
  // The enum value is the index, so the names must stand in the order of the enumerators.
  std::string kind(engine::EnumNames<StoreProductKind>::names[static_cast<size_t>(KindOfProduct(product, flag))]);
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF. "Bundle" ends up as "store_bundle".
  std::ranges::transform(kind, kind.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return "store_" + kind;
}

// The first rule that fits wins: map, shared cell name, numbered monster, stranger, and last the
// product's own "StoreItem" term.
std::string ProductName(std::string_view product, std::optional<int> flag) {
  using engine::Localization;
  if (std::string key = MapKeyOfProduct(product, flag); !key.empty()) return Localization::GetTranslation("LevelName" + key);
  const auto* shared = std::ranges::find(kSharedNames, product, &std::pair<std::string_view, std::string_view>::first);
  if (shared != kSharedNames.end()) return Localization::GetTranslation(shared->second);
  // "Enemy_K3" is the third krasue of the newer monsters, "Character4" the fourth stranger.
  if (product.starts_with("Enemy_") && product.size() > 7) {
    const auto* family = std::ranges::find(kEnemyFamilies, product[6], &std::pair<char, std::string_view>::first);
    // A string_view need not end in a null, hence the copy for atoi. Text without a leading number
    // gives 0, which the range check refuses; "Enemy_K10" gives 10, also refused, and falls
    // through to the term "StoreItemEnemy_K10".
    const int number = std::atoi(std::string(product.substr(7)).c_str());
    if (family != kEnemyFamilies.end() && number >= 1 && number < static_cast<int>(kRoman.size()))
      return Localization::GetTranslation(family->second) + " " + std::string(kRoman[static_cast<size_t>(number)]);
  }
  // 9 is the length of "Character", so "Character4" leaves "4".
  if (product.starts_with("Character")) return Localization::GetTranslation("StoreItemStranger") + " " + std::string(product.substr(9));
  return Localization::GetTranslation("StoreItem" + std::string(product));
}

std::string ProductKindName(StoreProductKind kind) {
  return engine::Localization::GetTranslation(
      "StoreKind" + std::string(engine::EnumNames<StoreProductKind>::names[static_cast<size_t>(kind)]));
}
