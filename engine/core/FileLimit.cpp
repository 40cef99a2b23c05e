/*
 * Refuses oversized files in two steps, first by the size the file system reports and then by
 * counting the bytes as they arrive, because the reported size can be missing or out of date.
 */
#include "engine/core/FileLimit.h"

#include <fmt/format.h>

#include <fstream>

namespace engine {

namespace {

std::string TooLarge(std::uintmax_t size, const FileLimit& limit) {
  return fmt::format("is {} bytes, more than {} may have ({})", size, limit.kind, limit.maxBytes);
}

}  // namespace

std::optional<std::string> CheckFileSize(const std::filesystem::path& file, const FileLimit& limit) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size <= limit.maxBytes) return std::nullopt;
  return TooLarge(size, limit);
}

std::optional<std::string> ReadFileWithin(const std::filesystem::path& file, const FileLimit& limit,
                                          std::string& error) {
  if (auto tooLarge = CheckFileSize(file, limit)) {
    error = *tooLarge;
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot be read";
    return std::nullopt;
  }
  std::string text;
  char chunk[64 * 1024];
  // The last read usually comes up short and fails, yet gcount still holds its bytes: 70000 bytes
  // arrive as 65536 and then 4464, and a third pass gets none and stops.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (text.size() > limit.maxBytes) {
      error = fmt::format("is more than {} may have ({} bytes)", limit.kind, limit.maxBytes);
      return std::nullopt;
    }
  }
  if (in.bad()) {
    error = "cannot be read";
    return std::nullopt;
  }
  return text;
}

}  // namespace engine
