#pragma once
// The rows behind the level choice's three lists: a list cell's index gives a name key, and a
// name key says when it is unlocked and which session values it sets. A key outside the
// tables (the empty key of an index past the end, the placeholder "SCHOOL") is locked.
#include <optional>
#include <string_view>
#include <vector>

#include "game/common/Difficulty.h"
#include "game/common/Enemy.h"
#include "game/common/Level.h"
#include "game/common/Mode.h"

// When a key is unlocked: always, by a cached unlock flag of the session, by an entry of the
// store's product flag list, or by either of the last two.
struct ChoiceUnlock {
  bool always = false;
  std::optional<bool>* session = nullptr;
  std::optional<int> flag;

  bool IsUnlocked(const std::vector<bool>& productFlags) const;
};

struct ModeChoice {
  std::string_view key;
  ChoiceUnlock unlock;
  Mode mode;
  std::optional<Difficulty> difficulty;  // the modes that fix their own difficulty
  bool showsDifficulty;
};

// Where a map's scene comes from: the game's own content, or a content package downloaded
// later (until then the map stays locked, saying so).
enum class MapSource { Game, Download };

struct LevelChoice {
  std::string_view key;
  ChoiceUnlock unlock;
  Level level;
  MapSource source = MapSource::Game;
};

struct EnemyChoice {
  std::string_view key;
  ChoiceUnlock unlock;
  Enemy enemy;
};

// Empty for an index outside the list.
std::string_view ModeKeyAt(int index);
std::string_view LevelKeyAt(int index);
std::string_view EnemyKeyAt(int index);

const ModeChoice* FindModeChoice(std::string_view key);
const LevelChoice* FindLevelChoice(std::string_view key);
// Also finds "CUSTOM_KRASUE", which no list cell carries.
const EnemyChoice* FindEnemyChoice(std::string_view key);
