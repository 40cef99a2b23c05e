#include "engine/storage/DataFolder.h"

#include "engine/core/Report.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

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

}  // namespace engine
