/*
 * Gathers one match's values from the GameConfig tables, all or nothing: Mansion on PC with Rat
 * has no speed row, so no configuration is made.
 */
#include "game/common/LevelConfig.h"

std::optional<LevelConfig> LevelConfig::Create(Difficulty difficulty, Level level, Platform platform, Enemy enemy) {
  auto bags = GameConfig::GetBagsToActivate(difficulty, level);
  auto key = GameConfig::GetBestScorePlayerPrefsKey(difficulty, level);
  auto speed = GameConfig::GetEnemySpeed(platform, enemy, difficulty);
  if (!bags || !key || !speed) return std::nullopt;

  LevelConfig config;
  config.difficulty = difficulty;
  config.level = level;
  config.bagsToActivateConfig = *bags;
  // The check above has already ruled out a bad difficulty, so the fallback to Normal cannot apply
  // here.
  config.bagsToCollect = GameConfig::GetBagsToCollect(difficulty);
  config.bestScorePlayerPrefsKey = *key;
  config.enemySpeed = *speed;
  return config;
}
