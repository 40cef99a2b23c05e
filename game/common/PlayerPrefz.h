#pragma once
// Booleans in the preference store, kept as the integers 1 and 0.
#include <string_view>

class PlayerPrefz {
 public:
  PlayerPrefz() = delete;

  // True only when the key holds exactly 1; a missing key reads as `defaultValue`.
  static bool GetBool(std::string_view key, bool defaultValue = false);
  static void SetBool(std::string_view key, bool value);
};
