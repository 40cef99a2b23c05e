#pragma once
// The glyphs of a text as quads, laid out as Text::Lines breaks it and placed by its alignment
// and line spacing. Texture coordinates come out in atlas pixels: the atlas may still grow
// while a frame's texts are added, so they are divided by its size once all are in.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/ShapedLineCache.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

void AppendTextQuads(const Text& text, Vector2 screenSize, Color color, ShapedLineCache& shapes, GlyphAtlas& atlas,
                     std::vector<UiDrawQuad>& out);

}  // namespace engine
