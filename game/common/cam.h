/*
 * Expands one member list into both the enum and its name table, so the two cannot drift apart in
 * order.
 */
#pragma once
// The player's view: first or third person.
#include <array>
#include <span>
#include <string_view>

#include "game/common/EnumText.h"

#define HORROR_CAM_MEMBERS(X) \
  X(fps) X(third)

enum class cam { HORROR_CAM_MEMBERS(HORROR_ENUM_MEMBER) };

inline constexpr auto kCamNames = std::to_array<std::string_view>({HORROR_CAM_MEMBERS(HORROR_ENUM_NAME)});

// Takes a value only to pick this overload.
constexpr std::span<const std::string_view> NamesOf(cam) { return kCamNames; }

#undef HORROR_CAM_MEMBERS
