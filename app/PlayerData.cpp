/*
 * Opens the preferences and the enciphered values in one folder and binds them, with the save
 * files, to the game's static facades. The facades are handed pointers to this object's members,
 * so they must be unbound before the members go.
 */
#include "app/PlayerData.h"

#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/EventLog.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SaveFiles.h"

namespace {

constexpr const char* kPreferencesFile = "preferences.json";

// The key of the enciphered values: a setting when given, else the one made at the first run.
std::optional<std::string_view> KeySetting() {
  // A variable set to nothing counts as not set. The view points into the environment's own
  // storage, so it must be used before the environment changes.
  const char* key = std::getenv("HORROR_OBSCURED_KEY");
  return key && *key ? std::optional<std::string_view>(key) : std::nullopt;
}

}  // namespace

PlayerData::PlayerData(engine::DataFolderLock lock, const std::filesystem::path& folder)
    : lock_(std::move(lock)),
      preferences_(folder / kPreferencesFile), obscured_(engine::ObscuredStore::Open(folder, KeySetting())) {
  // Set before the binding below, so that changes made through the facade find the observer in
  // place.
  preferences_.SetChangeObserver([](std::string_view key, const std::string& value) {
    engine::EventLog::Write("pref", {{"key", key}, {"value", value}});
  });
  engine::PlayerPrefs::Bind(&preferences_);
  engine::ObscuredPrefs::Bind(&obscured_);
  engine::SaveFiles::Bind(folder);
}

PlayerData::~PlayerData() {
  // The body runs before the members are destroyed, so no facade is left pointing at a store that
  // is gone.
  engine::SaveFiles::Bind(std::nullopt);
  engine::ObscuredPrefs::Bind(nullptr);
  engine::PlayerPrefs::Bind(nullptr);
}
