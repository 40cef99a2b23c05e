#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/core/Report.h"
#include "engine/storage/StoreCommit.h"

namespace engine {

namespace {

std::filesystem::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir)
    return entry->pw_dir;
  return {};
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
  // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME");
      xdg && *xdg && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / "horror";
  auto home = HomeFolder();
  if (home.empty()) {
    Report("data folder").Warning("no home folder found; using ./horror-data");
    return "horror-data";
  }
  return home / ".local" / "share" / "horror";
}

std::optional<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = "cannot make the data folder " + folder.string() + ": " + ec.message();
    return std::nullopt;
  }
  const auto file = folder / kLockFile;
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot open " + file.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    ::close(fd);
    error = why == EWOULDBLOCK
                ? "the data folder " + folder.string() +
                      " is in use by another run of the game; close it, or give this one another --data-dir"
                : "cannot lock " + file.string() + ": " + std::strerror(why);
    return std::nullopt;
  }
  RecoverCommit(folder);
  return DataFolderLock(fd);
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor releases the lock
}

}  // namespace engine
