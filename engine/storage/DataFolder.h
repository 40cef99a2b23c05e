#pragma once

#include <filesystem>

namespace engine {

// $XDG_DATA_HOME/horror, or ~/.local/share/horror when that is unset or empty.
std::filesystem::path DefaultDataFolder();

}  // namespace engine
