#pragma once
// Static facade over the obscured store, for game code, like PlayerPrefs. Always bound: with
// no store of its own it forwards to an internal in-memory store, so every call is valid.
#include <string>
#include <string_view>

#include "engine/storage/ObscuredStore.h"

namespace engine {

class ObscuredPrefs {
 public:
  // nullptr rebinds to the internal in-memory store. The caller keeps `store` alive while it
  // is bound.
  static void Bind(ObscuredStore* store);
  static ObscuredStore& Store();

  static int GetInt(std::string_view key, int defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, int value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
};

}  // namespace engine
