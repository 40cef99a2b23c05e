#pragma once
// Pictures written out as PNG files (screenshots), or encoded as PNG bytes for a file written
// some other way (atomically).
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/Texture2D.h"

namespace engine {

// False, after logging why, when the file cannot be written.
bool WritePng(const std::filesystem::path& file, const Texture2D& picture);
// The bytes of the PNG file of `picture`; nothing, after logging why, when it cannot be encoded.
std::optional<std::string> EncodePng(const Texture2D& picture);

}  // namespace engine
