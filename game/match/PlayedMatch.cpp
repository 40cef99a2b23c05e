#include "game/match/PlayedMatch.h"

#include "engine/core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/common/EnumText.h"
#include "game/common/GameSession.h"

void PlayedMatch::Begin() {
  // The map is the one whose scene is played: the level choice loads the map it picked, but a
  // direct start, a road that changes maps or a package scene may land on another.
  if (engine::Runtime::HasCurrent())
    if (auto played = EnumFromName<Level2>(engine::SceneManager::GetActiveScene().Name())) GameSession::level2 = *played;
  choice_ = Choice{GameSession::level2, GameSession::enemy, GameSession::mode, GameSession::difficulty};
  paid_ = false;
}

bool PlayedMatch::ClaimPayment() {
  if (paid_) return false;
  paid_ = true;
  return true;
}

void PlayedMatch::Replay() {
  const Choice choice = choice_.value_or(
      Choice{GameSession::level2, GameSession::enemy, GameSession::mode, GameSession::difficulty});
  GameSession::level2 = choice.level2;
  GameSession::level = static_cast<Level>(choice.level2);  // the two enumerations share their members
  GameSession::enemy = choice.enemy;
  GameSession::mode = choice.mode;
  GameSession::difficulty = choice.difficulty;
  GameSession::quitFlag = false;
  GameSession::levelWon = false;
  // The interstitial scene then takes the road from the menu to the map, not to a result.
  GameSession::menuReturnFlag = true;
}

void PlayedMatch::ResetState() {
  choice_.reset();
  paid_ = false;
}
