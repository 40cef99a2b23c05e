#pragma once
// A map. The member names are the level scenes' names, letter for letter.
#include <array>
#include <span>
#include <string_view>

#include "game/common/EnumText.h"

// Kept defined for Level2, which must have the same members at the same values.
#define HORROR_LEVEL_MEMBERS(X) \
  X(Mansion) X(Hospital) X(Metro) X(School) X(HOSPITALv2) X(FOREST) X(Factory) X(Schoolv2)       \
  X(garge) X(MonsterHospital) X(MonsterCastle) X(DesertedForest) X(OldVillage) X(SkullsVillage)  \
  X(TheNewHospital) X(MilitaryDistrict) X(oldcity) X(Prison) X(Map1) X(Map2) X(Map3) X(Map4)     \
  X(Map5) X(Map6) X(Map7) X(Map8) X(Map9) X(Map10) X(OpenW)

enum class Level { HORROR_LEVEL_MEMBERS(HORROR_ENUM_MEMBER) };

inline constexpr auto kLevelNames = std::to_array<std::string_view>({HORROR_LEVEL_MEMBERS(HORROR_ENUM_NAME)});

constexpr std::span<const std::string_view> NamesOf(Level) { return kLevelNames; }
