#pragma once
// Every file the game reads may be hostile: the content folder, the generated caches, the data
// folder and downloads alike. So each kind of file has a size fitting it, and a larger file is
// refused before it is read, instead of filling the memory.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

inline constexpr std::uintmax_t kMebibyte = std::uintmax_t{1} << 20;

struct FileLimit {
  const char* kind = "file";  // "a preference file", for the message
  std::uintmax_t maxBytes = 0;
};

// Nothing when the file fits; else why not, e.g. "is 314572800 bytes, more than a preference
// file may have (4194304)". A file that cannot be sized is left to its reader to report.
std::optional<std::string> CheckFileSize(const std::filesystem::path& file, const FileLimit& limit);

// The whole file when it fits `limit`, else nothing with the reason in `error`. Never reads more
// than the limit, even from a file that grows or has no size (a pipe, a device).
std::optional<std::string> ReadFileWithin(const std::filesystem::path& file, const FileLimit& limit,
                                          std::string& error);

}  // namespace engine
