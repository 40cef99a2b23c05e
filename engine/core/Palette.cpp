/*
 * Holds one process-wide colour table, replaced whole and read by copy.
 */
#include "engine/core/Palette.h"

namespace engine {

namespace {

std::map<std::string, Color, std::less<>>& Colors() {
  // Built on first call, so a lookup before Set finds an empty table.
  static std::map<std::string, Color, std::less<>> colors;
  return colors;
}

}  // namespace

void Palette::Set(std::map<std::string, Color, std::less<>> colors) { Colors() = std::move(colors); }

std::optional<Color> Palette::Find(std::string_view name) {
  const auto& colors = Colors();
  if (auto it = colors.find(name); it != colors.end()) return it->second;
  return std::nullopt;
}

}  // namespace engine
