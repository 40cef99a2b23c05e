#pragma once
// Shared by the fuzz targets: quiet logging (a report per input would be most of the time) and a
// scratch folder of this process for the loaders that read files.
#include <spdlog/spdlog.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

namespace fuzz {

inline void Quiet() { spdlog::set_level(spdlog::level::off); }

// Emptied before each input, so what one input leaves (a file moved aside) never meets the next.
inline const std::filesystem::path& Scratch() {
  static const std::filesystem::path folder = [] {
    const char* shm = "/dev/shm";
    std::filesystem::path base = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    return base / ("horror-fuzz-" + std::to_string(::getpid()));
  }();
  return folder;
}

inline void ClearScratch() {
  std::error_code ec;
  std::filesystem::remove_all(Scratch(), ec);
  std::filesystem::create_directories(Scratch(), ec);
}

inline std::filesystem::path PutFile(const std::filesystem::path& name, std::span<const uint8_t> bytes) {
  const auto file = Scratch() / name;
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return file;
}

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace fuzz
