#pragma once
// The interface's look in one file, content/ui/theme.json:
//
//   {"colors": {"text": [0.9, 0.86, 0.8, 1], "panel": [0.06, 0.05, 0.06, 1], ...},
//    "fonts": {"title": "DejaVu Serif", ...}}
//
// Its colours fill the palette that scene files name ("color": "text"), so every screen takes
// its colours from here; its fonts are installed font families that texts name by their role
// ("font": "title") once fonts are installed (UiAssets::Install).
#include <filesystem>
#include <map>
#include <string>

namespace engine {

class UiTheme {
 public:
  // False, after logging why, for a file that is missing or not a theme; then no colour is
  // named, and a screen that names one fails to load saying which.
  static bool Load(const std::filesystem::path& file);
  // Role to font family.
  static const std::map<std::string, std::string, std::less<>>& Fonts();
};

}  // namespace engine
