#include "engine/ui/TextLayout.h"

#include <string_view>

namespace engine {

namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t NextCharEnd(std::string_view text, size_t i) {
  ++i;
  while (i < text.size() && IsContinuation(text[i])) ++i;
  return i;
}

// The code point that starts at i; a broken byte reads as itself, which is never a mark.
char32_t CodePointAt(std::string_view text, size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  const size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (length == 1 || i + length > text.size()) return lead;
  char32_t c = lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
  return c;
}

size_t PreviousCharStart(std::string_view text, size_t i) {
  do --i;
  while (i > 0 && IsContinuation(text[i]));
  return i;
}

// Drawn on the character before it: Latin and Vietnamese accents, Arabic vowels, Thai vowels and
// tones, kana voicing marks, variation selectors and the joiner.
bool IsMark(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 || c == 0x0E31 ||
         (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E) || (c >= 0x3099 && c <= 0x309A) ||
         (c >= 0xFE00 && c <= 0xFE0F) || c == 0x200D;
}

// Closing punctuation and small kana never start a line; opening brackets and the Thai vowels
// written before their consonant never end one.
constexpr std::u32string_view kNeverStartsALine =
    U"\u3001\u3002\uFF0C\uFF0E\uFF01\uFF1F\uFF1A\uFF1B\uFF09\u300D\u300F\u3011\u3009\u300B\u30FC\u30FB"
    U"\u3005\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3"
    U"\u30E3\u30E5\u30E7.,!?:;)]}%";
constexpr std::u32string_view kNeverEndsALine =
    U"\u0E40\u0E41\u0E42\u0E43\u0E44\u300C\u300E\uFF08\u3010\u3008\u300A([{";

// Inside a run without spaces (Japanese, Chinese, a long word), where a line may end before i.
bool MayBreakBefore(std::string_view text, size_t i) {
  if (i == 0 || i >= text.size()) return true;
  const char32_t next = CodePointAt(text, i);
  const char32_t previous = CodePointAt(text, PreviousCharStart(text, i));
  return !IsMark(next) && previous != 0x200D && kNeverStartsALine.find(next) == std::u32string_view::npos &&
         kNeverEndsALine.find(previous) == std::u32string_view::npos;
}

// Thai, Chinese and Japanese run their words together; Korean spaces them like Latin.
bool UsesSpaces(char32_t c) {
  const bool thai = c >= 0x0E00 && c <= 0x0E7F;
  const bool hangul = (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x3130 && c <= 0x318F);
  return !thai && (c < 0x2E80 || hangul);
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
      lines.push_back({start, fit - start, Width(start, fit), SplitsWord(fit, end)});
      start = fit;
      while (start < end && text_[start] == ' ') ++start;
    } while (start < end);
  }

 private:
  bool SplitsWord(size_t at, size_t end) const {
    if (at >= end || text_[at] == ' ' || text_[at - 1] == ' ') return false;
    return UsesSpaces(CodePointAt(text_, PreviousCharStart(text_, at))) && UsesSpaces(CodePointAt(text_, at));
  }

  float Width(size_t from, size_t to) const {
    return measurer_.Width(text_.substr(from, to - from), style_.font, style_.fontSize);
  }

  // Whole words while they fit; else as much of the first word as fits, at least one character
  // with its marks.
  size_t LineEnd(size_t start, size_t end) const {
    if (start == end) return end;
    size_t fit = start;
    for (size_t next = NextWordEnd(text_, start, end); next > fit && Width(start, next) <= maxWidth_;
         next = NextWordEnd(text_, next, end))
      fit = next;
    if (fit > start) return fit;
    for (size_t next = NextCharEnd(text_, start); next <= end; next = NextCharEnd(text_, next)) {
      if (next < end && !MayBreakBefore(text_, next)) continue;
      if (fit > start && Width(start, next) > maxWidth_) break;
      fit = next;
      if (next == end) break;
    }
    return fit;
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
