/*
 * Makes the difficulty enumeration and its name table from one list, so a value is also its index:
 * Casual is 0, Nightmare 4.
 */
#pragma once
// Values index the configuration tables; keep the order.
#include <array>
#include <span>
#include <string_view>

#include "game/common/EnumText.h"

#define HORROR_DIFFICULTY_MEMBERS(X) \
  X(Casual) X(Easy) X(Normal) X(Hard) X(Nightmare)

enum class Difficulty { HORROR_DIFFICULTY_MEMBERS(HORROR_ENUM_MEMBER) };

inline constexpr auto kDifficultyNames = std::to_array<std::string_view>({HORROR_DIFFICULTY_MEMBERS(HORROR_ENUM_NAME)});

// The parameter only picks the overload; its value is not read.
constexpr std::span<const std::string_view> NamesOf(Difficulty) { return kDifficultyNames; }

#undef HORROR_DIFFICULTY_MEMBERS
