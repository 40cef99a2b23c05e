#pragma once
// A line of UTF-8 text turned into positioned glyphs, left to right on screen (right-to-left
// stretches are put in visual order first). Units: the font size's own, so a run shaped at
// size 20 in canvas units comes out in canvas units.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/FontLibrary.h"

namespace engine {

struct ShapedGlyph {
  const FontFace* face = nullptr;
  uint32_t glyph = 0;
  float x = 0.f;    // pen position plus the glyph's own offset, from the line's left end
  float y = 0.f;    // up from the baseline
  size_t byte = 0;  // where in the text the glyph's characters start
};

struct ShapedLine {
  std::vector<ShapedGlyph> glyphs;
  float advance = 0.f;
};

// `font` names a font of the library (unknown names take the default). A stretch the font has
// no letters for is set in the first font of the library that has them all.
ShapedLine ShapeLine(const FontLibrary& library, std::string_view utf8, std::string_view font, float fontSize);

}  // namespace engine
