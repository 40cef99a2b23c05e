/*
 * Reads the theme into local maps and publishes them only once the whole file has proved valid, so
 * a half-read theme is never in use. A failed load also empties the palette and the font roles, so
 * nothing from an earlier theme stays behind.
 */
#include "engine/ui/UiTheme.h"

#include <spdlog/spdlog.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Palette.h"

namespace engine {

namespace {

// Built on first use and shared by Load, Fail and Fonts.
std::map<std::string, std::string, std::less<>>& FontRoles() {
  static std::map<std::string, std::string, std::less<>> fonts;
  return fonts;
}

std::optional<Color> ReadColor(const nlohmann::json& value) {
  if (!value.is_array() || (value.size() != 3 && value.size() != 4)) return std::nullopt;
  // Alpha starts at 1, so [1, 0, 0] reads as opaque red.
  float channels[4] = {0.f, 0.f, 0.f, 1.f};
  for (size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_number() || value[i] < 0.0 || value[i] > 1.0) return std::nullopt;
    channels[i] = value[i].get<float>();
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

// Returns false so that Load can log, clear and leave in one statement.
bool Fail(const std::filesystem::path& file, std::string_view why) {
  spdlog::error("ui theme {}: {}; screens that name its colours will not load", file.string(), why);
  Palette::Set({});
  FontRoles().clear();
  return false;
}

}  // namespace

bool UiTheme::Load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return Fail(file, "cannot be read");
  // The last argument turns exceptions off: malformed JSON comes back as a discarded value, tested
  // next.
  const auto doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("colors") || !doc["colors"].is_object())
    return Fail(file, "is not an object with \"colors\"");
  std::map<std::string, Color, std::less<>> colors;
  for (const auto& [name, value] : doc["colors"].items()) {
    auto color = ReadColor(value);
    if (!color) return Fail(file, "colour '" + name + "' is not [r, g, b] or [r, g, b, a] from 0 to 1");
    colors.emplace(name, *color);
  }
  std::map<std::string, std::string, std::less<>> fonts;
  // Fonts are optional. Without them the map stays empty, and publishing it removes the roles of
  // an earlier theme.
  if (const auto roles = doc.find("fonts"); roles != doc.end()) {
    if (!roles->is_object()) return Fail(file, "\"fonts\" is not an object");
    for (const auto& [role, family] : roles->items()) {
      if (!family.is_string()) return Fail(file, "font '" + role + "' is not a family name");
      fonts.emplace(role, family.get<std::string>());
    }
  }
  Palette::Set(std::move(colors));
  FontRoles() = std::move(fonts);
  return true;
}

const std::map<std::string, std::string, std::less<>>& UiTheme::Fonts() { return FontRoles(); }

}  // namespace engine
