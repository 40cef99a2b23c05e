#pragma once
// What the interface shows, read from its own model rather than guessed from pixels: every
// text that is drawn, the box its letters cover, its colour and the colour it stands on. Tests
// and the --ui-report of a window run use it to tell whether a screen can be read.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// Screen pixels from the top left.
struct PixelBox {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct DrawnText {
  std::string path;
  std::string text;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // where its letters are
  std::vector<PixelBox> lines;           // where the letters of each of its lines are
  std::optional<PixelBox> rect;          // the box it is laid out in, when it has one
  int missingGlyphs = 0;                 // letters drawn as the font's missing-letter box
  Color color;       // as drawn: its own colour, its control's tint, its groups' fade
  Color background;  // what the interface draws under it, over the black of the cleared frame,
                     // where it stands out least
  float contrast = 1.f;  // of the two, from 1 (none) to 21 (black on white)
};

// Every text drawn on a screen of this size and not hidden behind an opaque image drawn later,
// in drawing order. Texts are laid out with the installed fonts; without them (headless) there
// are no letters and so no texts.
std::vector<DrawnText> InspectDrawnTexts(int screenWidth, int screenHeight);

// The pairs of texts (indices into `texts`) with lines whose letters overlap.
std::vector<std::pair<size_t, size_t>> OverlappingTexts(const std::vector<DrawnText>& texts);

// The contrast ratio of two opaque colours as the web's accessibility rules define it.
float ContrastRatio(Color a, Color b);

}  // namespace engine
