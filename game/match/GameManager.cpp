#include "game/match/GameManager.h"

#include "engine/audio/Audio.h"
#include "game/match/GameSettings.h"

void GameManager::Start() {
  engine::Audio::Groups().Play("Menu", 1.f, "Menu");
  GameSettings::ApplyMusicVolume();
}
