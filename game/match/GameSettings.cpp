/*
 * Locks the pointer, triggers the fade, applies the volumes and resets the match values, then
 * counts the play and sends the event. The look sensitivity follows half a second later in a
 * routine of its own, so the rest of the start does not wait for it.
 */
#include "game/match/GameSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/common/GameSession.h"
#include "game/common/Utils.h"
#include "game/economy/CustomEvents.h"
#include "game/frontend/GameOptions.h"
#include "game/match/MouseManager.h"
#include "game/match/PlayedMatch.h"
#include "game/match/PlayerManager.h"
#include "game/match/ScreenFader.h"

constexpr const char* kPlayCounterKey = "PLAY_COUNTER";

void GameSettings::Start() {
  if (MouseManager* mouse = MouseManager::Instance()) mouse->lockMouse();
  if (ScreenFader* fader = ScreenFader::Instance()) {
    // Both in this frame: the fader sees only the last value, so the level fades in from black.
    fader->fadeIn = false;
    fader->fadeIn = true;
  }
  GameOptions::ApplyVolumes();
  GameOptions::Sensitivity();
  ResetMatchValues();

  PlayerManager* players = PlayerManager::Instance();
  engine::GameObject* player = players ? players->Player() : nullptr;
  if (auto* input = player ? player->GetComponent<engine::FirstPersonInput>() : nullptr) {
    StartRoutine(ApplySensitivity(input));
  } else {
    engine::Report("level start").Warning("no player with a first-person input; the look sensitivity is not applied");
  }

  // Counted before the event is sent, so the play counter in it already includes this match.
  CountPlay();
  CustomEvents::SendEvent("Start", "Enemy", EnumName(GameSession::enemy), "Level", EnumName(GameSession::level),
                          "Difficulty", EnumName(GameSession::difficulty), "Mode", EnumName(GameSession::mode),
                          "Play counter", GameSession::playCounter);
}

void GameSettings::ResetMatchValues() {
  // Opens the new match for payment: without this call ClaimPayment would still answer false after
  // an earlier paid match.
  PlayedMatch::Begin();
  GameSession::wasChased = false;
  GameSession::tovisUsed = false;
  GameSession::levelWon = false;
  GameSession::gameDuration = 0.f;
  GameSession::tovisCollected = 0;
}

// Takes the larger of the session's and the stored count and adds one: with 0 in the session and
// 12 stored, both become 13.
void GameSettings::CountPlay() {
  // The stored count wins when the run's is behind (a level started without the start-up
  // screen that reads it), so no play is ever counted from zero again.
  GameSession::playCounter = std::max(GameSession::playCounter, engine::PlayerPrefs::GetInt(kPlayCounterKey, 0)) + 1;
  engine::PlayerPrefs::SetInt(kPlayCounterKey, GameSession::playCounter);
}

engine::Routine GameSettings::ApplySensitivity(engine::Ref<engine::FirstPersonInput> input) {
  co_await Bibloteka::Utils::GetDelay(0.5f);
  // The reference is resolved only after the wait, since the player's input may be gone by then;
  // the routine then ends without applying anything.
  engine::FirstPersonInput* target = input.Get();
  if (!target) co_return;
  // Read after the wait rather than before it, so the latest choice goes to both axes alike.
  const float sensitivity = GameOptions::Sensitivity();
  target->lookSensitivityX = sensitivity;
  target->lookSensitivityY = sensitivity;
  target->Refresh();
}
