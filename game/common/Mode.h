/*
 * Builds the enum and its name table from one member list, so both keep the same order.
 */
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "game/common/EnumText.h"

#define HORROR_MODE_MEMBERS(X) \
  X(STANDARD) X(ENDLESS) X(HALLOWEEN) X(PIXEL)

enum class Mode { HORROR_MODE_MEMBERS(HORROR_ENUM_MEMBER) };

inline constexpr auto kModeNames = std::to_array<std::string_view>({HORROR_MODE_MEMBERS(HORROR_ENUM_NAME)});

/* The unnamed argument only selects the overload by type. */
constexpr std::span<const std::string_view> NamesOf(Mode) { return kModeNames; }

#undef HORROR_MODE_MEMBERS
