/*
 * Generates the enum and its names from a single list, so a new platform is added in one place.
 */
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "game/common/EnumText.h"

#define HORROR_PLATFORM_MEMBERS(X) \
  X(Mobile) X(Switch) X(PC)

enum class Platform { HORROR_PLATFORM_MEMBERS(HORROR_ENUM_MEMBER) };

inline constexpr auto kPlatformNames = std::to_array<std::string_view>({HORROR_PLATFORM_MEMBERS(HORROR_ENUM_NAME)});

/* Overload chosen by enum type; the value passed is ignored. */
constexpr std::span<const std::string_view> NamesOf(Platform) { return kPlatformNames; }

#undef HORROR_PLATFORM_MEMBERS
