#pragma once
// Member <-> name for the game's enumerations: analytics text, scene names, the command line.
// Each enumeration is written once as a member list, from which both the enumeration and a
// constexpr table of its names in value order are made, so a name can never differ from its
// member; `NamesOf(E)` returns that table and is found here by argument-dependent lookup.
#include <concepts>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#define HORROR_ENUM_MEMBER(name) name,
#define HORROR_ENUM_NAME(name) #name,

template <class E>
concept GameEnum = std::is_enum_v<E> && requires {
  { NamesOf(E{}) } -> std::same_as<std::span<const std::string_view>>;
};

template <GameEnum E>
constexpr std::size_t EnumCount() {
  return NamesOf(E{}).size();
}

// False for a value made by a cast that names no member.
template <GameEnum E>
constexpr bool IsMember(E value) {
  return static_cast<std::size_t>(value) < EnumCount<E>();
}

// Empty for a value that names no member.
template <GameEnum E>
constexpr std::string_view EnumName(E value) {
  return IsMember(value) ? NamesOf(value)[static_cast<std::size_t>(value)] : std::string_view{};
}

// Exact, case-sensitive: "garge" and "Garge" are not the same map.
template <GameEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  const auto names = NamesOf(E{});
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}
