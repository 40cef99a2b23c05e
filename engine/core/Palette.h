#pragma once
// Colours by name. A scene file may give a colour field a name instead of numbers
// ("color": "text"); it is read from here when the file loads. The interface's theme fills it
// (engine/ui/UiTheme.h), so one file decides the look of every screen.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace engine {

class Palette {
 public:
  // Replaces every named colour.
  static void Set(std::map<std::string, Color, std::less<>> colors);
  static std::optional<Color> Find(std::string_view name);
};

}  // namespace engine
