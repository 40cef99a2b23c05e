#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Integer, float and string preferences keyed by name. A key holds one type at a
// time; setting it with another type replaces it. With a file, every change rewrites
// the whole file atomically (temporary file, fsync, rename), so a crash leaves
// either the old or the new complete file.
class PreferenceStore {
 public:
  using Value = std::variant<int, float, std::string>;
  // Called after every change; a deleted key reports an empty text.
  using ChangeObserver = std::function<void(std::string_view key, const std::string& valueAsText)>;

  static PreferenceStore InMemory();
  // Loads the file if present; a damaged file is moved aside and the store starts empty.
  explicit PreferenceStore(std::filesystem::path file);

  PreferenceStore(PreferenceStore&&) noexcept = default;
  PreferenceStore& operator=(PreferenceStore&&) noexcept = default;
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // A missing key or a key of another type returns the default.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  void SetChangeObserver(ChangeObserver observer);

  // Empty for an in-memory store.
  const std::optional<std::filesystem::path>& File() const { return file_; }

 private:
  PreferenceStore() = default;

  void Set(std::string_view key, Value value);
  void Changed(std::string_view key, const std::string& valueAsText);
  void Load();
  bool Save();

  std::optional<std::filesystem::path> file_;
  std::map<std::string, Value, std::less<>> values_;
  ChangeObserver observer_;
  bool saveFailing_ = false;  // so a failure burst is logged once
};

}  // namespace engine
