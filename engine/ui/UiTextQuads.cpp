/*
 * Turns a text into one quad per visible glyph. Lines are placed in canvas units with y up, then
 * the writer scales them to screen pixels with y down and looks each glyph up in the atlas. The
 * font size the layout settled on, not the one the text asks for, drives line height, shaping and
 * ascent alike.
 */
#include "engine/ui/UiTextQuads.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// 0 left, 0.5 centre, 1 right; and 1 upper, 0.5 middle, 0 lower.
Vector2 AnchorFractions(TextAnchor anchor) {
  // Relies on the anchors being numbered in rows of three from the upper left: index 5 gives x 1
  // and y 0.5, the middle right.
  const int index = static_cast<int>(anchor);
  return {static_cast<float>(index % 3) * 0.5f, 1.f - static_cast<float>(index / 3) * 0.5f};
}

struct LinePlacement {
  float left = 0.f;      // canvas units
  float baseline = 0.f;  // canvas units, y up
};

class TextQuadWriter {
 public:
  TextQuadWriter(Vector2 screen, float scale, int pixelSize, Color color, GlyphAtlas& atlas,
                 std::vector<UiDrawQuad>& out)
      : screen_(screen), scale_(scale), pixelSize_(pixelSize), color_(color), atlas_(atlas), out_(out) {}

  void Write(const ShapedLine& line, LinePlacement at) const {
    for (const ShapedGlyph& g : line.glyphs) {
      const auto placed = atlas_.Find(*g.face, g.glyph, pixelSize_);
      // A glyph without a bitmap, such as a space, adds no quad. The others keep their places,
      // since their offsets come from shaping.
      if (!placed || placed->width == 0 || placed->height == 0) continue;
      // Whole pixels on the baseline, so glyphs stay sharp.
      const float penX = std::round((at.left + g.x) * scale_);
      // Flips y: on a screen 720 high at scale 2, a baseline at 100 units lands on pixel row 520.
      const float baselineY = std::round(screen_.y - (at.baseline + g.y) * scale_);
      UiDrawQuad quad;
      quad.x0 = penX + static_cast<float>(placed->left);
      quad.y0 = baselineY - static_cast<float>(placed->top);
      quad.x1 = quad.x0 + static_cast<float>(placed->width);
      quad.y1 = quad.y0 + static_cast<float>(placed->height);
      quad.u0 = static_cast<float>(placed->x);
      quad.v0 = static_cast<float>(placed->y);
      quad.u1 = static_cast<float>(placed->x + placed->width);
      quad.v1 = static_cast<float>(placed->y + placed->height);
      quad.color = color_;
      out_.push_back(std::move(quad));
    }
  }

 private:
  Vector2 screen_;
  float scale_ = 1.f;
  int pixelSize_ = 1;
  Color color_;
  // Held by reference, so the atlas and the output list must outlive the writer.
  GlyphAtlas& atlas_;
  std::vector<UiDrawQuad>& out_;
};

}  // namespace

void AppendTextQuads(const Text& text, Vector2 screenSize, Color color, ShapedLineCache& shapes, GlyphAtlas& atlas,
                     std::vector<UiDrawQuad>& out) {
  const RectTransform* rect = text.GetRectTransform();
  if (!rect || text.GetText().empty() || text.FontSize() <= 0) return;
  const UiRect area = rect->CanvasRect(screenSize);
  const float scale = rect->ScaleFactor(screenSize);
  const Text::Layout layout = text.LaidOut(screenSize);
  const auto fontSize = static_cast<float>(layout.fontSize);
  const FontFace& face = shapes.Fonts().Resolve(text.Font());
  const std::vector<TextLine>& lines = layout.lines;
  const float lineStep = GetTextMeasurer().LineHeight(text.Font(), layout.fontSize) * text.LineSpacing();
  const float height = lineStep * static_cast<float>(lines.size());
  const Vector2 anchor = AnchorFractions(text.Alignment());
  // The top of the block of lines. In an area from 0 to 100 with 40 of text it is 100 for upper,
  // 70 for middle and 40 for lower. Text taller than the area overflows at the bottom when upper,
  // at the top when lower and at both when middle.
  const float top = area.min.y + height + (area.Size().y - height) * anchor.y;

  // Glyphs are requested at a whole pixel size: 15 units at scale 1.5 is 22.5, rounded to 23.
  const TextQuadWriter writer(screenSize, scale, static_cast<int>(std::lround(fontSize * scale)), color, atlas, out);
  for (size_t i = 0; i < lines.size(); ++i) {
    const ShapedLine& shaped = shapes.Shape(text.LineText(lines[i]), text.Font(), fontSize);
    // Aligned by the line's own width: a line of 80 centred in 200 starts 60 in.
    const float left = area.min.x + (area.Size().x - shaped.advance) * anchor.x;
    const float baseline = top - lineStep * static_cast<float>(i) - face.Ascender() * fontSize;
    writer.Write(shaped, {left, baseline});
  }
}

}  // namespace engine
