/*
 * Starts the "Menu" sound, then applies the chosen volumes.
 */
#include "game/match/GameManager.h"

#include "engine/audio/Audio.h"
#include "game/frontend/GameOptions.h"

void GameManager::Start() {
  engine::Audio::Groups().Play("Menu", 1.f, "Menu");
  GameOptions::ApplyVolumes();
}
