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

// A font file and, in a collection of several faces, which of them.
struct FontFile {
  std::filesystem::path path;
  int index = 0;
};

class FontLibrary {
 public:
  // Loads the file under `name` (logged and false when it cannot be read as a font). A name
  // already taken keeps its first font.
  bool AddFile(const std::filesystem::path& file, std::string name) { return AddFile(FontFile{file}, std::move(name)); }
  bool AddFile(const FontFile& file, std::string name);
  bool Empty() const { return faces_.empty(); }

  // The named font, else the default; never call on an empty library.
  const FontFace& Resolve(std::string_view name) const;
  // The stand-ins tried for a missing glyph: the preferred font first, then every font in the
  // order added.
  std::vector<const FontFace*> Faces() const;
  // Which font stands in first, where several could (the Chinese, Japanese and Korean fonts draw
  // the same letters in each country's forms); an unknown name prefers none.
  void PreferStandIn(std::string_view name);
  bool HasPreferred() const { return preferred_ != nullptr; }

  // The file of an installed font family by fontconfig, when that family itself is installed
  // (a substitute is not accepted).
  static std::optional<FontFile> FindSystemFont(std::string_view family);

 private:
  std::vector<std::pair<std::string, std::unique_ptr<FontFace>>> faces_;
  const FontFace* preferred_ = nullptr;
};

}  // namespace engine
