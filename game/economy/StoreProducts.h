#pragma once
// What the store window says about a product beside its price: what kind of thing it is, the
// picture of its row, and its name and kind in the player's language.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ComponentRegistry.h"

enum class StoreProductKind { Map, Monster, Mode, Character, Tool, Bundle };

template <>
struct engine::EnumNames<StoreProductKind> {
  static constexpr std::array names{"Map", "Monster", "Mode", "Character", "Tool", "Bundle"};
};

// By the product's entry of the flag list, or its id where it has none.
StoreProductKind KindOfProduct(std::string_view product, std::optional<int> flag);
// The map's key in the level choice for a map, else empty.
std::string MapKeyOfProduct(std::string_view product, std::optional<int> flag);
// A map's painted picture, or the sign of its kind.
std::string PictureOfProduct(std::string_view product, std::optional<int> flag);

// In the current language. Maps take their name in the level choice, the modes and the first
// monsters the names of their cells; a numbered monster or stranger is its kind's name and its
// number.
std::string ProductName(std::string_view product, std::optional<int> flag);
std::string ProductKindName(StoreProductKind kind);
