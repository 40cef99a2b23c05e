/*
 * Lays a label out anew on each call from its current text, font and rectangle; no layout is kept,
 * so the setters have nothing to invalidate. Lines and PreferredHeight both go through LaidOut and
 * so agree on the font size best fit chose.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventLog.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  EventLog::Write("label", {{"path", PathOf(GetGameObject())}, {"text", text_}});
}

Text::Layout Text::LaidOut(Vector2 screenSize) const {
  std::optional<float> width;
  std::optional<Vector2> box;
  if (const RectTransform* rect = GetRectTransform()) {
    const Vector2 size = rect->CanvasRect(screenSize).Size();
    if (horizontalOverflow_ == HorizontalWrapMode::Wrap) width = size.x;
    // Without a box the shrinking loop below is skipped. Overflow mode only lifts the wrap width:
    // its lines are still measured against the box.
    if (bestFit_ && size.x > 1.f && size.y > 1.f) box = size;
  }
  Layout layout{fontSize_, LayOutLines(text_, {font_, fontSize_}, width)};
  // Steps of about a twelfth: a few layouts find the size, and sizes stay whole for sharp glyphs.
  while (box && layout.fontSize > minFontSize_ && !Fits(layout.lines, layout.fontSize, *box)) {
    // Size 48 goes to 44, then 41; below 24 the step is 1, and the last step stops at the minimum.
    layout.fontSize = std::max(minFontSize_, layout.fontSize - std::max(1, layout.fontSize / 12));
    layout.lines = LayOutLines(text_, {font_, layout.fontSize}, width);
  }
  return layout;
}

bool Text::Fits(const std::vector<TextLine>& lines, int fontSize, Vector2 box) const {
  constexpr float kTolerance = 0.5f;  // canvas units: rounding, not overflow
  const float height = static_cast<float>(lines.size()) * GetTextMeasurer().LineHeight(font_, fontSize) * lineSpacing_;
  return height <= box.y + kTolerance && std::ranges::all_of(lines, [&](const TextLine& line) {
           return line.width <= box.x + kTolerance && !line.splitsWord;
         });
}

std::vector<TextLine> Text::Lines(Vector2 screenSize) const { return LaidOut(screenSize).lines; }

std::vector<TextLine> Text::Lines() const { return Lines(Screen::Size()); }

std::string_view Text::LineText(const TextLine& line) const {
  // substr throws when the start lies past the end, as it can for a line laid out before the text
  // was shortened.
  return std::string_view(text_).substr(std::min(line.start, text_.size()), line.length);
}

float Text::PreferredHeight(Vector2 screenSize) const {
  const Layout layout = LaidOut(screenSize);
  const float lineHeight = GetTextMeasurer().LineHeight(font_, layout.fontSize) * lineSpacing_;
  // An empty text still lays out to one empty line, so its height is not zero.
  return static_cast<float>(layout.lines.size()) * lineHeight;
}

}  // namespace engine
