/*
 * Makes the monster enumeration and its name table from one list, so a member's place is both its
 * value and its index: Krasue is 0, Dog is 2.
 */
#pragma once
// A monster. Member names go out as text in analytics events.
#include <array>
#include <span>
#include <string_view>

#include "game/common/EnumText.h"

// The spelling is the text EnumFromName compares exactly, so "sceleton" and "lady" must be given
// just so, and renaming a member changes the text accepted and sent.
#define HORROR_ENEMY_MEMBERS(X) \
  X(Krasue) X(Charlie) X(Dog) X(Custom) X(Sandbox) X(Double) X(Witch) X(sceleton) X(Sorcerer)      \
  X(GhostW) X(Scarecrow) X(Scorpion) X(Demon) X(Rat) X(Freak) X(Tovi) X(lady) X(Doctor)            \
  X(Enemy_K1) X(Enemy_K2) X(Enemy_C1) X(Enemy_D1) X(Enemy_K3) X(Enemy_C2) X(Enemy_K4) X(Enemy_C3)  \
  X(Enemy_D2) X(Enemy_K5) X(Enemy_C4) X(Enemy_K6) X(Enemy_D3) X(Enemy_C5) X(Enemy_K7) X(Enemy_C6)  \
  X(Enemy_K8) X(Enemy_K9) X(Enemy_D4) X(Enemy_C7)

enum class Enemy { HORROR_ENEMY_MEMBERS(HORROR_ENUM_MEMBER) };

inline constexpr auto kEnemyNames = std::to_array<std::string_view>({HORROR_ENEMY_MEMBERS(HORROR_ENUM_NAME)});

constexpr std::span<const std::string_view> NamesOf(Enemy) { return kEnemyNames; }

#undef HORROR_ENEMY_MEMBERS
