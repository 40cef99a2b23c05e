#pragma once
// The configuration of one match, built by its caller for a (difficulty, level, platform,
// monster) combination and read there; it is not kept.
#include <optional>
#include <string_view>

#include "game/common/GameConfig.h"

class LevelConfig {
 public:
  // Nothing unless the level has bag and best-time rows and the monster a speed row on the
  // platform; the caller then keeps its own values.
  static std::optional<LevelConfig> Create(Difficulty difficulty, Level level, Platform platform, Enemy enemy);

  Difficulty GetDifficulty() const { return difficulty; }
  Level GetLevel() const { return level; }
  const GameConfig::BagsPerFloor& GetBagsToActivate() const { return bagsToActivateConfig; }
  int GetBagsToCollect() const { return bagsToCollect; }
  std::string_view GetBestScorePlayerPrefsKey() const { return bestScorePlayerPrefsKey; }
  const GameConfig::EnemySpeed& GetEnemySpeed() const { return enemySpeed; }

 private:
  LevelConfig() = default;

  Difficulty difficulty = Difficulty::Normal;
  Level level = Level::Mansion;
  GameConfig::BagsPerFloor bagsToActivateConfig{};
  int bagsToCollect = 0;
  std::string_view bestScorePlayerPrefsKey;  // points into the static table
  GameConfig::EnemySpeed enemySpeed{};
};
