#pragma once
// What the player chose in the menus and the counters of the current match, carried from scene
// to scene for the whole run. Nothing saves it: owners write lasting values to the preferences.
#include <optional>
#include <string>
#include <string_view>

#include "game/common/Difficulty.h"
#include "game/common/Enemy.h"
#include "game/common/GameState.h"
#include "game/common/Level.h"
#include "game/common/Level2.h"
#include "game/common/Mode.h"
#include "game/common/cam.h"
#include "game/common/charcter.h"

// One list gives the fields, their reset and the command-line table, so the three agree.
// "Empty" is std::nullopt.
#define HORROR_GAME_SESSION_FIELDS(X)                            \
  X(Mode, mode, Mode::STANDARD)                                  \
  X(Difficulty, difficulty, Difficulty::Normal)                  \
  X(Enemy, enemy, Enemy::Krasue)                                 \
  X(Level, level, Level::Mansion)                                \
  X(Level2, level2, Level2::Mansion)                             \
  X(cam, mkmkmkmkm, cam::fps)                                    \
  X(charcter, chchchc, charcter::male)                           \
  X(int, bagsCollected, 0)                                       \
  X(int, halloweenMultiplier, 1)                                 \
  X(std::optional<int>, lastWinDay, std::nullopt) /* day of the year */ \
  X(std::optional<float>, musicVolume, 0.3f)                     \
  X(std::optional<float>, newsound, 0.3f)                        \
  X(std::optional<float>, sensitivity, std::nullopt)             \
  X(std::optional<float>, brightness, std::nullopt)              \
  X(float, gameDuration, 0.f) /* seconds */                      \
  X(bool, levelWon, false)                                       \
  X(bool, tovisUsed, false)                                      \
  X(int, tovisCollected, 0)                                      \
  X(bool, wasChased, false)                                      \
  X(int, playCounter, 0)                                         \
  X(int, giftedCoins, 0) /* paid into the wallet once, when it opens */ \
  X(bool, firstRun, false)                                       \
  X(bool, openStoreOnMenu, false)                                \
  X(bool, menuReturnFlag, false)                                 \
  X(bool, quitFlag, false)                                       \
  X(bool, leftMatchForMenu, false) /* to be reported as a quit */ \
  X(std::string, nextVideoDate, "")                              \
  X(std::optional<bool>, charlieUnlocked, std::nullopt)          \
  X(std::optional<bool>, hospitalUnlocked, std::nullopt)         \
  X(std::optional<bool>, noAdsBought, std::nullopt)              \
  X(std::optional<bool>, endlessUnlocked, std::nullopt)          \
  X(std::optional<bool>, trickOrTreatUnlocked, std::nullopt)     \
  X(std::optional<bool>, doubleEnemyUnlocked, std::nullopt)      \
  X(std::optional<bool>, dogUnlocked, std::nullopt)              \
  X(std::optional<bool>, fffffffff, std::nullopt)                \
  X(std::optional<bool>, snow, std::nullopt)                     \
  X(std::optional<bool>, hostpitalv2, std::nullopt)

class GameSession {
 public:
  GameSession() = delete;

#define HORROR_GAME_SESSION_DECLARE(type, name, initial) static inline type name = initial;
  HORROR_GAME_SESSION_FIELDS(HORROR_GAME_SESSION_DECLARE)
#undef HORROR_GAME_SESSION_DECLARE

  // Preferences "dynamicJoystickEnabled" and "TUTORIAL_FINISHED", read once and cached.
  static bool DynamicJoystickEnabled();
  static void DynamicJoystickEnabled(bool enabled);
  static bool TutorialFinished();
  static void TutorialFinished(bool finished);

  // Sets a field by its name from text (`--set` and play scripts): an enumeration by member
  // name, a number, a bool as true/false/1/0; an empty value clears a nullable field.
  // False, with the reason in `error`, for an unknown field or a bad value; the field keeps
  // its value then.
  static bool SetField(std::string_view field, std::string_view value, std::string& error);

 private:
  // Every field and cache back to its value at start-up.
  static void ResetState();

  static inline std::optional<bool> dynamicJoystickEnabled_;
  static inline std::optional<bool> tutorialFinished_;
  static inline const bool stateResetRegistered_ = RegisterGameStateReset(&ResetState);
};
