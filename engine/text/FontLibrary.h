#pragma once
// The fonts texts can name, and the order in which others stand in for a glyph the named font
// lacks. The first font added is the default, used for an empty or unknown name.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text/FontFace.h"

namespace engine {

class FontLibrary {
 public:
  // Loads the file under `name` (logged and false when it cannot be read as a font). A name
  // already taken keeps its first font.
  bool AddFile(const std::filesystem::path& file, std::string name);
  bool Empty() const { return faces_.empty(); }

  // The named font, else the default; never call on an empty library.
  const FontFace& Resolve(std::string_view name) const;
  // Every font in the order added: the stand-ins tried for a missing glyph.
  std::vector<const FontFace*> Faces() const;

  // The file of an installed font family by fontconfig, when that family itself is installed
  // (a substitute is not accepted).
  static std::optional<std::filesystem::path> FindSystemFont(std::string_view family);

 private:
  std::vector<std::pair<std::string, std::unique_ptr<FontFace>>> faces_;
};

}  // namespace engine
