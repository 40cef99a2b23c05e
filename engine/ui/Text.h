#pragma once
// A label. Every change of its text is written to the event log as a `label` line with the
// object's path, so play scripts and tests can follow what the player was shown.
//
// Lines() lays the text out in its rectangle's width (in canvas units, so a change of screen
// shape may re-wrap it); the renderer draws those same lines. A text whose lines would not fit
// its rectangle is set smaller, down to `minFontSize` (best fit), so a longer translation stays
// inside its box; a rectangle without area (a text placed at a point) keeps the text's own size.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

template <class E>
struct EnumNames;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };

template <>
struct EnumNames<TextAnchor> {
  static constexpr std::array names{"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                    "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
};
template <>
struct EnumNames<HorizontalWrapMode> {
  static constexpr std::array names{"Wrap", "Overflow"};
};

class Text final : public Graphic {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  const std::string& Font() const { return font_; }
  void SetFont(std::string font) { font_ = std::move(font); }
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
  HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode mode) { horizontalOverflow_ = mode; }
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
  bool BestFit() const { return bestFit_; }
  void SetBestFit(bool fit) { bestFit_ = fit; }
  int MinFontSize() const { return minFontSize_; }
  void SetMinFontSize(int size) { minFontSize_ = size; }

  struct Layout {
    int fontSize = 14;  // as set: the text's own, or smaller to fit
    std::vector<TextLine> lines;
  };
  Layout LaidOut(Vector2 screenSize) const;

  // Laid out on a screen of this size; without a RectTransform only line feeds break.
  std::vector<TextLine> Lines(Vector2 screenSize) const;
  std::vector<TextLine> Lines() const;
  std::string_view LineText(const TextLine& line) const;
  // The height of all lines, in canvas units.
  float PreferredHeight(Vector2 screenSize) const;

 private:
  friend struct UiFields;

  bool Fits(const std::vector<TextLine>& lines, int fontSize, Vector2 box) const;

  std::string text_;
  std::string font_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  float lineSpacing_ = 1.f;
  bool bestFit_ = true;
  int minFontSize_ = 10;
};

}  // namespace engine
