#pragma once
// Breaking a text into lines. Measuring sits behind TextMeasurer: headless runs use a fixed
// width per character, and the renderer installs one that reads the real fonts, so layout
// decisions (where a line wraps) are the same code in both.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// A line as a range of the text's bytes; the line feed or the spaces it broke at are left out.
struct TextLine {
  size_t start = 0;
  size_t length = 0;
  float width = 0.f;  // canvas units
  // It ends inside a word of a script that puts spaces between words, which a smaller font
  // might have kept whole.
  bool splitsWord = false;
};

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // The advance of a run of UTF-8 text set on one line, in canvas units.
  virtual float Width(std::string_view utf8, std::string_view font, int fontSize) const = 0;
  // From one baseline to the next at a line spacing of 1.
  virtual float LineHeight(std::string_view font, int fontSize) const = 0;
};

// Every character half the font size wide, lines 1.2 sizes apart.
class FixedWidthMeasurer final : public TextMeasurer {
 public:
  static constexpr float kAdvance = 0.5f;
  static constexpr float kLineHeight = 1.2f;
  float Width(std::string_view utf8, std::string_view font, int fontSize) const override;
  float LineHeight(std::string_view font, int fontSize) const override;
};

// The measurer every text uses from now on; nullptr goes back to the fixed-width one.
void SetTextMeasurer(std::unique_ptr<TextMeasurer> measurer);
const TextMeasurer& GetTextMeasurer();

struct TextStyle {
  std::string_view font;
  int fontSize = 14;
};

// Lines break at line feeds and, given a width, before the first word that would overflow it;
// a word wider than a whole line is broken between its characters. Without a width only line
// feeds break.
std::vector<TextLine> LayOutLines(std::string_view text, TextStyle style, std::optional<float> maxWidth,
                                  const TextMeasurer& measurer = GetTextMeasurer());

}  // namespace engine
