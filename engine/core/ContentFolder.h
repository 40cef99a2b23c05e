#pragma once
#include <cstdlib>
#include <filesystem>

namespace engine {

// The content folder until the app names one: $HORROR_CONTENT_DIR (tests set it), else `fallback`.
inline std::filesystem::path ContentFolderFromEnvironment(std::filesystem::path fallback = "content") {
  if (const char* env = std::getenv("HORROR_CONTENT_DIR"); env && *env) return env;
  return fallback;
}

}  // namespace engine
