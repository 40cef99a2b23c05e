#pragma once
// What the drawn interface reads besides the scene: fonts (with the glyph atlas they are drawn
// through) and sprite pictures. Until fonts are installed, texts are measured with fixed
// widths and not drawn, which is the headless state.
//
//   CONTENT/fonts/NAME.ttf or NAME.otf   a font a text names as NAME
//   CONTENT/textures/NAME.png            the picture of an image whose sprite is NAME, also looked
//                                        for in the generated content folders, after CONTENT
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/ShapedLineCache.h"

namespace engine {

class UiAssets {
 public:
  // The system's default font ("DejaVu Sans"), the theme's fonts under their roles
  // (UiTheme.h), the content folder's fonts, then stand-ins for
  // other scripts (Noto), and the measurer that reads them, so lines break where they are drawn.
  // False, logged, when no font can be read: the fixed-width measurer stays.
  static bool Install(const std::filesystem::path& contentFolder,
                      std::vector<std::filesystem::path> generatedFolders = {});
  // The same with fonts chosen by the caller.
  static bool Install(FontLibrary fonts, const std::filesystem::path& contentFolder,
                      std::vector<std::filesystem::path> generatedFolders = {});
  // Back to the headless state; sprites are read again from $HORROR_CONTENT_DIR or ./content.
  static void Reset();

  // Nullptr while no fonts are installed.
  static const FontLibrary* Fonts();
  static ShapedLineCache* Shapes();
  static GlyphAtlas& Atlas();
  // Nullptr (logged once per name) for a sprite without a readable picture or a name that
  // leaves the textures folder.
  static std::shared_ptr<const Texture2D> Sprite(std::string_view name);
};

}  // namespace engine
