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
#include "game/match/MouseManager.h"
#include "game/match/PlayedMatch.h"
#include "game/match/PlayerManager.h"
#include "game/match/ScreenFader.h"

namespace {

constexpr const char* kMusicVolumeKey = "musicVolume";
constexpr const char* kSensitivityKey = "sensitivity";
constexpr const char* kPlayCounterKey = "PLAY_COUNTER";
constexpr float kDefaultMusicVolume = 0.3f;
constexpr float kDefaultSensitivity = 5.f;

float CheckedVolume(float volume) {
  if (std::isfinite(volume) && volume >= 0.f && volume <= 1.f) return volume;
  const float safe = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : kDefaultMusicVolume;
  engine::Report().Warning("music volume {} is not between 0 and 1; using {}", volume, safe);
  return safe;
}

}  // namespace

void GameSettings::Start() {
  if (MouseManager* mouse = MouseManager::Instance()) mouse->lockMouse();
  if (ScreenFader* fader = ScreenFader::Instance()) {
    // Both in this frame: the fader sees only the last value, so the level fades in from black.
    fader->fadeIn = false;
    fader->fadeIn = true;
  }
  ApplyMusicVolume();
  if (!GameSession::sensitivity) GameSession::sensitivity = engine::PlayerPrefs::GetFloat(kSensitivityKey, kDefaultSensitivity);
  ResetMatchValues();

  PlayerManager* players = PlayerManager::Instance();
  engine::GameObject* player = players ? players->Player() : nullptr;
  if (auto* input = player ? player->GetComponent<engine::FirstPersonInput>() : nullptr) {
    StartRoutine(ApplySensitivity(input));
  } else {
    engine::Report("level start").Warning("no player with a first-person input; the look sensitivity is not applied");
  }

  CountPlay();
  CustomEvents::SendEvent("Start", "Enemy", EnumName(GameSession::enemy), "Level", EnumName(GameSession::level),
                          "Difficulty", EnumName(GameSession::difficulty), "Mode", EnumName(GameSession::mode),
                          "Play counter", GameSession::playCounter);
}

void GameSettings::ApplyMusicVolume() {
  if (engine::PlayerPrefs::HasKey(kMusicVolumeKey))
    GameSession::musicVolume = engine::PlayerPrefs::GetFloat(kMusicVolumeKey, kDefaultMusicVolume);
  const float volume = CheckedVolume(GameSession::musicVolume.value_or(kDefaultMusicVolume));
  GameSession::musicVolume = volume;
  engine::Audio::Groups().SetMasterVolume(volume);
  engine::Audio::Groups().SetPlaylistVolume(volume);
}

void GameSettings::ResetMatchValues() {
  PlayedMatch::Begin();
  GameSession::wasChased = false;
  GameSession::tovisUsed = false;
  GameSession::levelWon = false;
  GameSession::gameDuration = 0.f;
  GameSession::tovisCollected = 0;
}

void GameSettings::CountPlay() {
  // The stored count wins when the run's is behind (a level started without the start-up
  // screen that reads it), so no play is ever counted from zero again.
  GameSession::playCounter = std::max(GameSession::playCounter, engine::PlayerPrefs::GetInt(kPlayCounterKey, 0)) + 1;
  engine::PlayerPrefs::SetInt(kPlayCounterKey, GameSession::playCounter);
}

engine::Routine GameSettings::ApplySensitivity(engine::Ref<engine::FirstPersonInput> input) {
  co_await Bibloteka::Utils::GetDelay(0.5f);
  engine::FirstPersonInput* target = input.Get();
  if (!target) co_return;
  const float sensitivity = GameSession::sensitivity.value_or(kDefaultSensitivity);
  target->lookSensitivityX = sensitivity;
  target->lookSensitivityY = sensitivity;
  target->Refresh();
}
