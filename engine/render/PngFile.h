#pragma once
// Pictures written out as PNG files (screenshots).
#include <filesystem>

#include "engine/render/Texture2D.h"

namespace engine {

// False, after logging why, when the file cannot be written.
bool WritePng(const std::filesystem::path& file, const Texture2D& picture);

}  // namespace engine
