#pragma once
// The map picked in the menu, kept apart from Level, which the match may rewrite.
#include "game/common/Level.h"

enum class Level2 { HORROR_LEVEL_MEMBERS(HORROR_ENUM_MEMBER) };

constexpr std::span<const std::string_view> NamesOf(Level2) { return kLevelNames; }
