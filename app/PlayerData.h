#pragma once
// The player's data folder for one run: the preferences (each change also goes to the event
// log), the enciphered values and the save files, bound for the game's static facades while
// this lives and unbound, in the reverse order, when it goes. The folder's lock is held the
// whole time, so no other run opens the same stores.
#include <filesystem>

#include "engine/storage/DataFolder.h"
#include "engine/storage/ObscuredStore.h"
#include "engine/storage/PreferenceStore.h"

class PlayerData {
 public:
  PlayerData(engine::DataFolderLock lock, const std::filesystem::path& folder);
  ~PlayerData();
  PlayerData(const PlayerData&) = delete;
  PlayerData& operator=(const PlayerData&) = delete;

 private:
  engine::DataFolderLock lock_;  // first, so that it is let go last
  engine::PreferenceStore preferences_;
  engine::ObscuredStore obscured_;
};
