/*
 * Checks drawn texts by reading back the quad list the renderer would get. Quads are grouped by
 * the text they came from, into a bounding box and boxes per line, and a text hidden behind an
 * opaque image is left out. For contrast, the images under a text are blended at a few points in
 * drawing order, and the worst point counts. Overlaps are then found from the line boxes alone,
 * without building the list again.
 */
#include "engine/ui/UiInspection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

namespace {

struct Point {
  float x, y;
};

bool Covers(const UiDrawQuad& quad, Point p) {
  // Right and bottom edges are excluded, so a point on the seam of two adjoining quads belongs to
  // one of them.
  if (p.x < quad.x0 || p.x >= quad.x1 || p.y < quad.y0 || p.y >= quad.y1) return false;
  return !quad.clipped || (p.x >= quad.clipX0 && p.x < quad.clipX1 && p.y >= quad.clipY0 && p.y < quad.clipY1);
}

// The quad's colour at a point: its tint times its picture's pixel there.
Color ColorAt(const UiDrawQuad& quad, Point p) {
  // Call it only for a point the quad covers: that also guarantees a width and height above zero
  // for the divisions below.
  if (!quad.texture) return quad.color;
  const Texture2D& picture = *quad.texture;
  const float u = quad.u0 + (p.x - quad.x0) / (quad.x1 - quad.x0) * (quad.u1 - quad.u0);
  const float v = quad.v0 + (p.y - quad.y0) / (quad.y1 - quad.y0) * (quad.v1 - quad.v0);
  // Takes the nearest pixel without filtering. Halfway across a 64 pixel picture gives 32; the
  // clamp keeps a coordinate of 1 on the last pixel instead of one past it.
  const int x = std::clamp(static_cast<int>(u * static_cast<float>(picture.Width())), 0, picture.Width() - 1);
  const int y = std::clamp(static_cast<int>(v * static_cast<float>(picture.Height())), 0, picture.Height() - 1);
  const auto* pixel = &picture.Pixels()[(static_cast<size_t>(y) * static_cast<size_t>(picture.Width()) + x) * 4];
  return quad.color * Color{pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

// The result is opaque whatever `above` was. White with alpha 0.5 over black gives 0.5 in each
// channel.
Color Over(Color below, Color above) {
  const float a = std::clamp(above.a, 0.f, 1.f);
  return {below.r + (above.r - below.r) * a, below.g + (above.g - below.g) * a, below.b + (above.b - below.b) * a, 1.f};
}

// What the images drawn before quad `end` leave at a point.
Color BackgroundAt(const std::vector<UiDrawQuad>& quads, size_t end, Point p) {
  // Black stands for whatever is behind the interface, so a text with no image under it is judged
  // against black.
  Color background = Color::Black();
  for (size_t i = 0; i < end; ++i) {
    const UiDrawQuad& quad = quads[i];
    if (!quad.source || typeid(*quad.source) == typeid(Text) || !Covers(quad, p)) continue;
    background = Over(background, ColorAt(quad, p));
  }
  return background;
}

// Relative luminance as in WCAG: sRGB channels are made linear before they are weighted.
float Luminance(Color c) {
  const auto linear = [](float v) {
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// Whether an opaque image drawn after quad `last` covers the point: what lies under it is not seen.
bool CoveredAfter(const std::vector<UiDrawQuad>& quads, size_t last, Point p) {
  for (size_t i = last + 1; i < quads.size(); ++i) {
    const UiDrawQuad& quad = quads[i];
    // Each image is judged alone, so several translucent ones that together hide the text do not
    // count as cover.
    if (quad.source && typeid(*quad.source) != typeid(Text) && Covers(quad, p) && ColorAt(quad, p).a >= 0.99f)
      return true;
  }
  return false;
}

// A text's first and last quads and the box of all of them, by the text.
struct Letters {
  // Positions in the quad list: images before `first` can be background, images after `last` can
  // be cover.
  size_t first = 0;
  size_t last = 0;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  Color color;
  std::vector<PixelBox> lines;
};

// Letters of one line stand at the same height; those of the next line overlap them by no more
// than a descender.
void AddToLine(std::vector<PixelBox>& lines, const PixelBox& letter) {
  for (PixelBox& line : lines) {
    // Compared with the smaller height, so a comma joins the line of a tall letter. Heights 10 to
    // 30 and 14 to 34 share 16, more than half of 20, and form one line.
    const float shared = std::min(line.y1, letter.y1) - std::max(line.y0, letter.y0);
    if (shared > 0.5f * std::min(line.y1 - line.y0, letter.y1 - letter.y0)) {
      line = {std::min(line.x0, letter.x0), std::min(line.y0, letter.y0), std::max(line.x1, letter.x1),
              std::max(line.y1, letter.y1)};
      return;
    }
  }
  lines.push_back(letter);
}

bool Overlap(const PixelBox& a, const PixelBox& b, float slack) {
  return std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > slack && std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > slack;
}

void Measure(DrawnText& drawn, const Letters& letters, const std::vector<UiDrawQuad>& quads) {
  drawn.x0 = letters.x0;
  drawn.y0 = letters.y0;
  drawn.x1 = letters.x1;
  drawn.y1 = letters.y1;
  drawn.color = letters.color;
  drawn.lines = letters.lines;
  // The middle and four points towards the corners: a label that runs off its button shows it.
  const float w = letters.x1 - letters.x0, h = letters.y1 - letters.y0;
  const std::array<Point, 5> points{{{letters.x0 + w * 0.5f, letters.y0 + h * 0.5f},
                                     {letters.x0 + w * 0.1f, letters.y0 + h * 0.25f},
                                     {letters.x0 + w * 0.9f, letters.y0 + h * 0.25f},
                                     {letters.x0 + w * 0.1f, letters.y0 + h * 0.75f},
                                     {letters.x0 + w * 0.9f, letters.y0 + h * 0.75f}}};
  // Above the highest possible ratio, which is 1.05 / 0.05 = 21 for white on black, so the first
  // point replaces it and sets the background.
  drawn.contrast = 22.f;
  for (Point p : points) {
    const Color background = BackgroundAt(quads, letters.first, p);
    // The text colour is blended over the background first, so a faded text gets the lower
    // contrast it shows on screen.
    const float contrast = ContrastRatio(Over(background, letters.color), background);
    if (contrast < drawn.contrast) {
      drawn.contrast = contrast;
      drawn.background = background;
    }
  }
}

// Screen pixels from the top left, as the text's letters are placed in them.
std::optional<PixelBox> RectOf(const Text& text, Vector2 screen) {
  const RectTransform* rect = text.GetRectTransform();
  if (!rect) return std::nullopt;
  const UiRect area = rect->CanvasRect(screen);
  const float scale = rect->ScaleFactor(screen);
  // Canvas units become pixels and y is turned over: at scale 2 on a screen 1080 high, y from 10
  // to 30 becomes 1020 to 1060.
  return PixelBox{area.min.x * scale, screen.y - area.max.y * scale, area.max.x * scale, screen.y - area.min.y * scale};
}

int MissingGlyphs(const Text& text, Vector2 screen) {
  ShapedLineCache* shapes = UiAssets::Shapes();
  // Without fonts nothing is shaped, so nothing is reported as missing.
  if (!shapes) return 0;
  const Text::Layout layout = text.LaidOut(screen);
  int missing = 0;
  for (const TextLine& line : layout.lines) {
    const ShapedLine& shaped = shapes->Shape(text.LineText(line), text.Font(), static_cast<float>(layout.fontSize));
    // Glyph 0 is the one a font shows for characters it does not have.
    missing += static_cast<int>(std::ranges::count(shaped.glyphs, 0u, &ShapedGlyph::glyph));
  }
  return missing;
}

}  // namespace

std::vector<DrawnText> InspectDrawnTexts(int screenWidth, int screenHeight) {
  const std::vector<UiDrawQuad> quads = BuildUiDrawList(screenWidth, screenHeight);
  std::vector<const Text*> order;
  std::map<const Text*, Letters> letters;
  for (size_t i = 0; i < quads.size(); ++i) {
    const UiDrawQuad& quad = quads[i];
    if (!quad.source || typeid(*quad.source) != typeid(Text)) continue;
    const auto* text = static_cast<const Text*>(quad.source);
    // The box covers only what is visible, so letters scrolled out of view neither widen it nor
    // count as overlapping.
    const float x0 = quad.clipped ? std::max(quad.x0, quad.clipX0) : quad.x0;
    const float y0 = quad.clipped ? std::max(quad.y0, quad.clipY0) : quad.y0;
    const float x1 = quad.clipped ? std::min(quad.x1, quad.clipX1) : quad.x1;
    const float y1 = quad.clipped ? std::min(quad.y1, quad.clipY1) : quad.y1;
    if (x1 <= x0 || y1 <= y0) continue;
    // The line list starts empty because the call below adds this quad for a new text and a known
    // one alike.
    auto [it, first] = letters.try_emplace(text, Letters{i, i, x0, y0, x1, y1, quad.color, {}});
    Letters& box = it->second;
    AddToLine(box.lines, {x0, y0, x1, y1});
    if (first) {
      order.push_back(text);
      continue;
    }
    box.last = i;
    box.x0 = std::min(box.x0, x0);
    box.y0 = std::min(box.y0, y0);
    box.x1 = std::max(box.x1, x1);
    box.y1 = std::max(box.y1, y1);
  }
  std::vector<DrawnText> texts;
  // The map is sorted by address, so `order` is what returns the texts in the order they were
  // first drawn.
  for (const Text* text : order) {
    const Letters& box = letters.at(text);
    // Only the middle of the box is tested: a text covered just at its edge stays in the result.
    if (CoveredAfter(quads, box.last, {(box.x0 + box.x1) * 0.5f, (box.y0 + box.y1) * 0.5f})) continue;
    DrawnText& drawn = texts.emplace_back();
    drawn.path = PathOf(text->GetGameObject());
    drawn.text = text->GetText();
    Measure(drawn, box, quads);
    const Vector2 screen{static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    drawn.rect = RectOf(*text, screen);
    drawn.missingGlyphs = MissingGlyphs(*text, screen);
  }
  return texts;
}

std::vector<std::pair<size_t, size_t>> OverlappingTexts(const std::vector<DrawnText>& texts) {
  // Letters that only touch, or share a pixel of anti-aliased edge, do not overlap.
  constexpr float kSlack = 1.f;
  std::vector<std::pair<size_t, size_t>> pairs;
  for (size_t i = 0; i < texts.size(); ++i)
    for (size_t j = i + 1; j < texts.size(); ++j) {
      // Compares line by line, so a text standing in the free space beside a short last line is
      // not taken for an overlap. Each pair holds indices into `texts`, the smaller first.
      const bool overlap = std::ranges::any_of(texts[i].lines, [&](const PixelBox& a) {
        return std::ranges::any_of(texts[j].lines, [&](const PixelBox& b) { return Overlap(a, b, kSlack); });
      });
      if (overlap) pairs.emplace_back(i, j);
    }
  return pairs;
}

// The order of the colours does not matter, and equal ones give 1. The 0.05 also keeps the divisor
// above zero for black.
float ContrastRatio(Color a, Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace engine
