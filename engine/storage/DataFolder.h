#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace engine {

// $XDG_DATA_HOME/horror, or ~/.local/share/horror when that is unset or empty.
std::filesystem::path DefaultDataFolder();

// The data folder held by one run for its whole length: an flock on its "lock" file, so that a
// second run on the same folder is refused instead of the two losing each other's updates. Taking
// it also finishes a save that a killed run left half done (RecoverCommit).
class DataFolderLock {
 public:
  static constexpr const char* kLockFile = "lock";

  // Nothing, with the reason in `error`, when another run holds the folder or it cannot be made.
  static std::optional<DataFolderLock> Take(const std::filesystem::path& folder, std::string& error);

  DataFolderLock(DataFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  DataFolderLock& operator=(DataFolderLock&&) = delete;
  DataFolderLock(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}

  int fd_ = -1;
};

}  // namespace engine
