#pragma once
// Lets scene files name the game's enumeration members in component fields.
#include "engine/core/ComponentRegistry.h"
#include "game/common/EnumText.h"

template <GameEnum E>
struct engine::EnumNames<E> {
  static constexpr auto names = NamesOf(E{});
};
