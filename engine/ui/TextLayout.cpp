#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t NextCharEnd(std::string_view text, size_t i) {
  ++i;
  while (i < text.size() && IsContinuation(text[i])) ++i;
  return i;
}

// Spaces, then the word after them.
size_t NextWordEnd(std::string_view text, size_t from, size_t end) {
  size_t i = from;
  while (i < end && text[i] == ' ') ++i;
  while (i < end && text[i] != ' ') ++i;
  return i;
}

// Set with the fonts (UiAssets), which are read once a process like the other asset stores.
std::unique_ptr<TextMeasurer>& Measurer() {
  static std::unique_ptr<TextMeasurer> measurer = std::make_unique<FixedWidthMeasurer>();
  return measurer;
}

class ParagraphBreaker {
 public:
  ParagraphBreaker(std::string_view text, TextStyle style, float maxWidth, const TextMeasurer& measurer)
      : text_(text), style_(style), maxWidth_(maxWidth), measurer_(measurer) {}

  void Break(size_t begin, size_t end, std::vector<TextLine>& lines) const {
    size_t start = begin;
    do {
      const size_t fit = LineEnd(start, end);
      lines.push_back({start, fit - start, Width(start, fit)});
      start = fit;
      while (start < end && text_[start] == ' ') ++start;
    } while (start < end);
  }

 private:
  float Width(size_t from, size_t to) const {
    return measurer_.Width(text_.substr(from, to - from), style_.font, style_.fontSize);
  }

  // Whole words while they fit; else as many characters of the first word as fit, at least one.
  size_t LineEnd(size_t start, size_t end) const {
    if (start == end) return end;
    size_t fit = start;
    for (size_t next = NextWordEnd(text_, start, end); next > fit && Width(start, next) <= maxWidth_;
         next = NextWordEnd(text_, next, end))
      fit = next;
    if (fit > start) return fit;
    fit = NextCharEnd(text_, start);
    for (size_t next = NextCharEnd(text_, fit); fit < end && next <= end && Width(start, next) <= maxWidth_;
         next = NextCharEnd(text_, next))
      fit = next;
    return std::min(fit, end);
  }

  std::string_view text_;
  TextStyle style_;
  float maxWidth_ = 0.f;
  const TextMeasurer& measurer_;
};

}  // namespace

float FixedWidthMeasurer::Width(std::string_view utf8, std::string_view /*font*/, int fontSize) const {
  size_t characters = 0;
  for (char c : utf8)
    if (!IsContinuation(c)) ++characters;
  return static_cast<float>(characters) * static_cast<float>(fontSize) * kAdvance;
}

float FixedWidthMeasurer::LineHeight(std::string_view /*font*/, int fontSize) const {
  return static_cast<float>(fontSize) * kLineHeight;
}

void SetTextMeasurer(std::unique_ptr<TextMeasurer> measurer) {
  Measurer() = measurer ? std::move(measurer) : std::make_unique<FixedWidthMeasurer>();
}

const TextMeasurer& GetTextMeasurer() { return *Measurer(); }

std::vector<TextLine> LayOutLines(std::string_view text, TextStyle style, std::optional<float> maxWidth,
                                  const TextMeasurer& measurer) {
  std::vector<TextLine> lines;
  size_t begin = 0;
  while (true) {
    const size_t feed = text.find('\n', begin);
    const size_t end = feed == std::string_view::npos ? text.size() : feed;
    if (maxWidth) {
      ParagraphBreaker(text, style, *maxWidth, measurer).Break(begin, end, lines);
    } else {
      lines.push_back(
          {begin, end - begin, measurer.Width(text.substr(begin, end - begin), style.font, style.fontSize)});
    }
    if (feed == std::string_view::npos) break;
    begin = feed + 1;
  }
  return lines;
}

}  // namespace engine
