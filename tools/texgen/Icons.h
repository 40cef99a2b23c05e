#pragma once
// The interface's small signs, white on transparent so each scene tints them with a theme
// colour: the tick of a chosen cell and the padlock of a locked one.
#include <filesystem>

namespace texgen {

// tick.png and padlock.png.
bool WriteIcons(const std::filesystem::path& folder);

}  // namespace texgen
