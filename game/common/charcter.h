/*
 * Expands one member list into the enum and the matching texts. The texts are the member names
 * exactly as spelled here, so renaming a member also changes its text.
 */
#pragma once
// The player's body.
#include <array>
#include <span>
#include <string_view>

#include "game/common/EnumText.h"

// Inserting a member before others shifts the position of the later names in the table.
#define HORROR_CHARCTER_MEMBERS(X) \
  X(male) X(female) X(BusinessMan) X(Girl2) X(Prisoner) X(Rebel) X(Soldier_Gas) X(Knight)      \
  X(Warrior) X(Witchcraft) X(catgirl) X(newgirl) X(santa) X(korean) X(kr) X(ch) X(Character1)  \
  X(Character2) X(Character3) X(Character4) X(Character5) X(Character6) X(Character7)          \
  X(Character8) X(Character9) X(Character10) X(Character11) X(soon)

enum class charcter { HORROR_CHARCTER_MEMBERS(HORROR_ENUM_MEMBER) };

inline constexpr auto kCharcterNames = std::to_array<std::string_view>({HORROR_CHARCTER_MEMBERS(HORROR_ENUM_NAME)});

constexpr std::span<const std::string_view> NamesOf(charcter) { return kCharcterNames; }

#undef HORROR_CHARCTER_MEMBERS
