#pragma once
// What an escape leaves behind in the preferences: the vehicle unlocks of the open world
// (from Normal up) and the achievement tasks whose conditions the match met. Each key is
// stored as the integer 1.
#include <string_view>
#include <vector>

#include "game/common/Difficulty.h"
#include "game/common/Enemy.h"
#include "game/common/Level.h"
#include "game/common/Level2.h"
#include "game/common/Mode.h"

struct EscapeSummary {
  Difficulty difficulty = Difficulty::Normal;
  Mode mode = Mode::STANDARD;
  Level level = Level::Mansion;   // the map the match logic worked with
  Level2 level2 = Level2::Mansion;  // the map picked in the menu
  Enemy enemy = Enemy::Krasue;

  static EscapeSummary OfSession();
};

// Whether the difficulty earns vehicle unlocks at all.
bool EarnsVehicleUnlocks(Difficulty difficulty);
// The vehicle keys of the escaped map, whatever the difficulty.
std::vector<std::string_view> VehicleUnlockKeys(const EscapeSummary& escape);
std::vector<std::string_view> EscapeTaskKeys(const EscapeSummary& escape);
