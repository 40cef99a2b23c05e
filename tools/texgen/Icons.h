#pragma once
// The interface's small signs, white on transparent so each scene tints them with a theme
// colour: the tick of a chosen cell, the padlock of a locked one, and the voice recorder's
// record, play and stop signs.
#include <filesystem>

namespace texgen {

// tick.png, padlock.png, record.png, play.png and stop.png.
bool WriteIcons(const std::filesystem::path& folder);

}  // namespace texgen
