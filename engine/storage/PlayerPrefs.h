#pragma once

#include <string>
#include <string_view>

#include "engine/storage/PreferenceStore.h"

namespace engine {

// Static facade the game code uses. Always bound: with no store of its own it
// forwards to an internal in-memory store, so every call is valid.
class PlayerPrefs {
 public:
  // nullptr rebinds to the internal in-memory store. The caller keeps `store` alive
  // while it is bound.
  static void Bind(PreferenceStore* store);
  static PreferenceStore& Store();

  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
};

}  // namespace engine
