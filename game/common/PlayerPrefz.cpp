/*
 * Routes booleans through the integer preference calls, default included; a stored 2 reads as
 * false.
 */
#include "game/common/PlayerPrefz.h"

#include "engine/storage/PlayerPrefs.h"

bool PlayerPrefz::GetBool(std::string_view key, bool defaultValue) {
  return engine::PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefz::SetBool(std::string_view key, bool value) { engine::PlayerPrefs::SetInt(key, value ? 1 : 0); }
