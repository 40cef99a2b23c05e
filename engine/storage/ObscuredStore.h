#pragma once
// Integer and string values that the player must not read or edit by hand (the coin balance,
// the unlock flags). Each value is sealed with XChaCha20-Poly1305 under a fresh random nonce,
// with its key name bound in, so a value can neither be read, altered nor copied to another
// key. The sealed text lives in a preference store of its own, so it gets that store's atomic
// whole-file write and its handling of a damaged file.
//
// A value that does not open (damaged, altered, sealed under another key) reads as missing and
// is logged once; it never stops the game.
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/ObscuredKey.h"
#include "engine/storage/PreferenceStore.h"

namespace engine {

class ObscuredStore {
 public:
  static constexpr const char* kValuesFile = "obscured-preferences.json";
  static constexpr const char* kKeyFile = "obscured.key";

  // A random key and no file: for tests and as the facade's default.
  static ObscuredStore InMemory();
  // The values file of `folder`, under the key of `keySetting` (64 hex digits) when given, else
  // under the folder's key file, made at the first run. A key setting that is not a key, or a
  // key file that cannot be read, keeps the values in memory only: nothing on disk is touched.
  // A damaged key file is kept aside together with the values it sealed, and both start anew.
  static ObscuredStore Open(const std::filesystem::path& folder,
                            std::optional<std::string_view> keySetting = std::nullopt);

  ObscuredStore(ObscuredStore&&) noexcept = default;
  ObscuredStore& operator=(ObscuredStore&&) noexcept = default;

  // A missing key, a value of the other type or one that does not open returns the default.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  // Setting the value a key already holds writes nothing.
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  // True only for a value that opens.
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);

  // The file the sealed values go to; empty when they are kept in memory.
  const std::optional<std::filesystem::path>& File() const { return values_.File(); }

 private:
  using Value = std::variant<int, std::string>;

  ObscuredStore(PreferenceStore values, ObscuredKey key);

  std::optional<Value> Unseal(std::string_view key) const;
  void Seal(std::string_view key, const Value& value);

  PreferenceStore values_;
  ObscuredKey key_;
  // Keys whose value did not open, so each is reported once.
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
