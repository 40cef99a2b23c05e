#pragma once
// The fixed numbers of a match. A level, platform or monster without a row is no error: the
// lookups return nothing and the caller keeps what it has.
#include <array>
#include <optional>
#include <string_view>

#include "game/common/Difficulty.h"
#include "game/common/Enemy.h"
#include "game/common/Level.h"
#include "game/common/Platform.h"

class GameConfig {
 public:
  using BagsPerFloor = std::array<int, 3>;  // ground, first and second floor
  using EnemySpeed = std::array<float, 2>;  // patrol, chase; navigation units per second

  GameConfig() = delete;

  // How many money bags may stay active on each floor.
  static std::optional<BagsPerFloor> GetBagsToActivate(Difficulty difficulty, Level level);
  // How many bags the player must collect; every difficulty has a count.
  static int GetBagsToCollect(Difficulty difficulty);
  // The preference key holding the best escape time.
  static std::optional<std::string_view> GetBestScorePlayerPrefsKey(Difficulty difficulty, Level level);
  static std::optional<EnemySpeed> GetEnemySpeed(Platform platform, Enemy enemy, Difficulty difficulty);
};
