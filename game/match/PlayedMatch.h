#pragma once
// The match being played or just ended, as the player chose it. The level rewrites the
// session's level and monster while it runs, so the result screens start the same match again
// from here; and a result is paid once, however often its screen is reached.
#include <optional>

#include "game/common/Difficulty.h"
#include "game/common/Enemy.h"
#include "game/common/GameState.h"
#include "game/common/Level2.h"
#include "game/common/Mode.h"

class PlayedMatch {
 public:
  struct Choice {
    Level2 level2 = Level2::Mansion;
    Enemy enemy = Enemy::Krasue;
    Mode mode = Mode::STANDARD;
    Difficulty difficulty = Difficulty::Normal;
  };

  PlayedMatch() = delete;

  // At the level's start, before the level rewrites anything. The map is the one being played
  // (its scene's), which the session's picked map then follows.
  static void Begin();
  // True for the first result screen of the match; false afterwards, so nothing pays twice.
  static bool ClaimPayment();
  // Writes the choice back into the session, as a play button of the menu leaves it: the map
  // (from the one picked), monster, mode and difficulty, with the flags that start a match.
  static void Replay();

  static std::optional<Choice> Current() { return choice_; }

 private:
  static void ResetState();

  static inline std::optional<Choice> choice_;
  static inline bool paid_ = false;
  static inline const bool stateResetRegistered_ = RegisterGameStateReset(&ResetState);
};
