/*
 * Lays out Text components with a real font, has BuildUiDrawList turn the interface into quads,
 * and checks where those quads fall, what colour they carry and which part of the glyph atlas they
 * sample. The draw list is asked for by screen size alone, so it takes in whatever text is enabled
 * at that moment. Fonts, atlas and measurer are shared through UiAssets: the fixture installs them
 * before each of its tests and resets them after, while the plain UiAssetsTest cases install and
 * reset them by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/ContentFolder.h"
#include "engine/text/TextShaper.h"
#include "engine/ui/FontTextMeasurer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/UiDrawList.h"
#include "tests/engine/text/FontTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine::testing {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

struct Bounds {
  // Starts inside out, so the first quad replaces all four sides; an empty list leaves x0 greater
  // than x1.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};

Bounds BoundsOf(const std::vector<UiDrawQuad>& quads) {
  Bounds b;
  for (const UiDrawQuad& q : quads) {
    b.x0 = std::min(b.x0, q.x0);
    b.y0 = std::min(b.y0, q.y0);
    b.x1 = std::max(b.x1, q.x1);
    b.y1 = std::max(b.y1, q.y1);
  }
  return b;
}

// Texts drawn with the real default font.
class UiTextDrawTest : public UiTest {
 protected:
  // EXPECT rather than ASSERT, because gtest's ASSERT macros return from the function and cannot
  // be used in a constructor.
  UiTextDrawTest() { EXPECT_TRUE(UiAssets::Install(SansLibrary(), ContentFolderFromEnvironment())); }
  ~UiTextDrawTest() override { UiAssets::Reset(); }

  // A 400 x 200 text box from (100, 100) to (500, 300), y up, on an unscaled canvas.
  Text& MakeText(std::string words, int fontSize = 24) {
    // Each call adds another label to the same canvas, in the same place. A test that measures
    // several texts in turn has to disable the earlier ones.
    Text& text = MakeElement("Label", canvas_, {300.f, 200.f}, {400.f, 200.f}).AddComponent<Text>();
    text.SetText(std::move(words));
    text.SetFontSize(fontSize);
    return text;
  }

  // Made after the base constructor has registered the component types and before this fixture's
  // constructor body installs the fonts.
  GameObject& canvas_ = MakeCanvas("Canvas");
};

TEST_F(UiTextDrawTest, TheMeasurerReadsTheRealFont) {
  const TextMeasurer& measurer = GetTextMeasurer();
  const float narrow = measurer.Width("iiii", "", 20);
  const float wide = measurer.Width("WWWW", "", 20);
  // A measurer of fixed widths would give both four-letter strings the same width, so the factor
  // of two shows that the font's own advances are used.
  EXPECT_GT(wide, narrow * 2.f);
  EXPECT_FLOAT_EQ(wide, ShapeLine(*UiAssets::Fonts(), "WWWW", "", 20.f).advance);
  EXPECT_GT(measurer.LineHeight("", 20), 20.f);
}

TEST_F(UiTextDrawTest, GlyphsLieInsideTheRectangleAtEveryAnchor) {
  // Pixels: x 100..500, y (top-left origin) 780..980.
  constexpr float kLeft = 100.f, kRight = 500.f, kTop = kHeight - 300.f, kBottom = kHeight - 100.f;
  constexpr float kSlack = 1.f;
  // How far from the box's side the text may start: it hugs the sides its anchor names.
  constexpr float kHug = 8.f;
  // The nine anchors run row by row: a % 3 is the column (left, centre, right) and a / 3 the row
  // (top, middle, bottom). For a = 5 that is column 2 and row 1, so the text must end near x = 500
  // and be centred near y = 880.
  for (int a = 0; a < 9; ++a) {
    const auto anchor = static_cast<TextAnchor>(a);
    Text& text = MakeText("Money bags\nfound: 7");
    text.SetAlignment(anchor);
    const auto quads = BuildUiDrawList(kWidth, kHeight);
    ASSERT_FALSE(quads.empty()) << a;
    const Bounds b = BoundsOf(quads);
    EXPECT_GE(b.x0, kLeft - kSlack) << a;
    EXPECT_LE(b.x1, kRight + kSlack) << a;
    EXPECT_GE(b.y0, kTop - kSlack) << a;
    EXPECT_LE(b.y1, kBottom + kSlack) << a;
    // Distance from the sides (or the middle) the anchor names, by column and by row.
    const float across[] = {b.x0 - kLeft, std::abs((b.x0 + b.x1 - kLeft - kRight) * 0.5f), kRight - b.x1};
    // The middle entry is the distance between the two centres. Quads from y = 850 to 914 in the
    // box 780..980 give (1764 - 1760) / 2 = 2 pixels, well under kHug.
    const float down[] = {b.y0 - kTop, std::abs((b.y0 + b.y1 - kTop - kBottom) * 0.5f), kBottom - b.y1};
    EXPECT_LT(across[a % 3], kHug) << a;
    EXPECT_LT(down[a / 3], kHug) << a;
    // Without this the next round's draw list would still hold this label, and the bounds would
    // span both anchors.
    text.SetEnabled(false);
  }
}

TEST_F(UiTextDrawTest, GlyphQuadsSampleTheAtlasAndTakeTheTextColour) {
  Text& text = MakeText("Hi");
  text.SetColor({0.2f, 0.4f, 0.6f, 0.5f});
  const auto quads = BuildUiDrawList(kWidth, kHeight);
  // One quad for each letter, and none for the empty rest of the box.
  ASSERT_EQ(quads.size(), 2u);
  for (const UiDrawQuad& q : quads) {
    EXPECT_EQ(q.texture, UiAssets::Atlas().Texture());
    EXPECT_EQ(q.textureVersion, UiAssets::Atlas().Version());
    EXPECT_EQ(q.color, text.GetColor());
    EXPECT_GE(q.u0, 0.f);
    EXPECT_LE(q.u1, 1.f);
    // Strictly less, so that a quad sampling an empty or mirrored piece of the atlas fails.
    EXPECT_LT(q.u0, q.u1);
    EXPECT_LT(q.v0, q.v1);
    EXPECT_LE(q.v1, 1.f);
  }
  const uint64_t version = UiAssets::Atlas().Version();
  EXPECT_EQ(BuildUiDrawList(kWidth, kHeight)[0].textureVersion, version) << "the same glyphs pack nothing new";
}

TEST_F(UiTextDrawTest, WrappedLinesStayInsideTheWidthAndSpacingSpreadsThem) {
  Text& text = MakeText("the monster hears every step you take in the dark hall", 30);
  const auto lines = text.Lines(Vector2{kWidth, kHeight});
  // With a single line there would be no gap for the spacing to widen, and the last check would
  // say nothing.
  ASSERT_GT(lines.size(), 1u);
  const Bounds tight = BoundsOf(BuildUiDrawList(kWidth, kHeight));
  EXPECT_LE(tight.x1, 500.f + 1.f);
  text.SetLineSpacing(1.5f);
  const Bounds spread = BoundsOf(BuildUiDrawList(kWidth, kHeight));
  EXPECT_GT(spread.y1 - spread.y0, tight.y1 - tight.y0);
}

TEST_F(UiTextDrawTest, LinesGrowWithTheCanvasScale) {
  MakeText("Exit");
  const float plain = BoundsOf(BuildUiDrawList(kWidth, kHeight)).x1 - 100.f;
  canvas_.GetComponent<Canvas>()->SetScaleFactor(2.f);
  // The scale works from the canvas's corner, so the box's left side moves from 100 to 200 pixels
  // and the letters double. A word reaching 45 pixels into the plain box should reach about 90
  // into the scaled one, within 3.
  const Bounds scaled = BoundsOf(BuildUiDrawList(kWidth, kHeight));
  EXPECT_NEAR(scaled.x1 - 200.f, plain * 2.f, 3.f);
}

TEST(UiAssetsTest, WithoutAFontTextsFallBackToFixedWidthsAndDrawNothing) {
  FontLibrary none;
  EXPECT_FALSE(none.AddFile("/no/such/folder/font.ttf", "gone"));
  // A failed install must still leave a working measurer behind, which the width below relies on:
  // four characters at size 10 make 20, half the font size each.
  EXPECT_FALSE(UiAssets::Install(std::move(none), "/no/such/content"));
  EXPECT_EQ(UiAssets::Fonts(), nullptr);
  EXPECT_FLOAT_EQ(GetTextMeasurer().Width("abcd", "", 10), 20.f);

  // This test has no fixture, so it registers the component types and makes its own runtime before
  // building any objects.
  RegisterUiTestComponents();
  Runtime runtime(RuntimeOptions{.fixedDeltaTime = 1.f / 60.f, .seed = 1});
  GameObject& canvas = MakeCanvas("Canvas");
  MakeElement("Label", canvas, {100.f, 100.f}, {100.f, 40.f}).AddComponent<Text>().SetText("lost");
  EXPECT_TRUE(BuildUiDrawList(kWidth, kHeight).empty());
  UiAssets::Reset();
}

TEST(UiAssetsTest, InstallsTheSystemFontsAndTheMeasurer) {
  // Given only a content folder that does not exist, the install still succeeds, so the fonts come
  // from the system.
  ASSERT_TRUE(UiAssets::Install("/no/such/content"));
  ASSERT_NE(UiAssets::Fonts(), nullptr);
  EXPECT_NE(dynamic_cast<const FontTextMeasurer*>(&GetTextMeasurer()), nullptr);
  EXPECT_NE(GetTextMeasurer().Width("iiii", "", 20), GetTextMeasurer().Width("WWWW", "", 20));
  UiAssets::Reset();
  // Reset puts the fixed-width measurer back, so later tests do not inherit this one's fonts.
  EXPECT_NE(dynamic_cast<const FixedWidthMeasurer*>(&GetTextMeasurer()), nullptr);
}

// An Arabic paragraph wraps from its first words, and each line reads from the right: the first
// word of a line is its rightmost, its letters joined.
TEST_F(UiTextDrawTest, AnArabicParagraphWrapsFromItsFirstWordsReadFromTheRight) {
  // "collect the bags then find the exit and escape from the house before it finds you"
  const std::string words[] = {"\xD8\xA7\xD8\xAC\xD9\x85\xD8\xB9",
                               "\xD8\xA7\xD9\x84\xD8\xA3\xD9\x83\xD9\x8A\xD8\xA7\xD8\xB3",
                               "\xD8\xAB\xD9\x85",
                               "\xD8\xA7\xD8\xA8\xD8\xAD\xD8\xAB",
                               "\xD8\xB9\xD9\x86",
                               "\xD8\xA7\xD9\x84\xD9\x85\xD8\xAE\xD8\xB1\xD8\xAC",
                               "\xD9\x88\xD8\xA7\xD9\x87\xD8\xB1\xD8\xA8"};
  std::string paragraph;
  for (const std::string& word : words) paragraph += (paragraph.empty() ? "" : " ") + word;
  Text& text = MakeText(paragraph, 40);
  // Best fit could choose another size; with it off the text stays at 40, the size the line is
  // shaped at again below.
  text.SetBestFit(false);
  // 220 units is too narrow for the seven words, which forces the breaks the test needs.
  text.GetRectTransform()->SetSizeDelta({220.f, 400.f});
  const auto lines = text.Lines({kWidth, kHeight});
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(text.LineText(lines[0]).substr(0, words[0].size()), words[0]) << "the first words come first";

  const FontLibrary& fonts = *UiAssets::Fonts();
  const ShapedLine first = ShapeLine(fonts, text.LineText(lines[0]), "", 40.f);
  ASSERT_FALSE(first.glyphs.empty());
  // Glyphs keep the byte offset of the text they came from, whatever their place on the line. The
  // first word is four letters of two bytes, so the glyph with the largest x must come from bytes
  // 0 to 7.
  const auto rightmost = std::ranges::max_element(first.glyphs, {}, &ShapedGlyph::x);
  EXPECT_LT(rightmost->byte, words[0].size()) << "the line's first word stands on its right";
  // The same first letter, alone and at the start of its word: two different forms.
  const auto firstLetter = [&](std::string_view utf8) {
    const ShapedLine line = ShapeLine(fonts, utf8, "", 40.f);
    // The glyph shaped from byte 0 is the first letter in reading order, wherever it lands on the
    // line.
    return std::ranges::find(line.glyphs, size_t{0}, &ShapedGlyph::byte)->glyph;
  };
  EXPECT_NE(firstLetter("\xD8\xAB"), firstLetter(words[2])) << "letters join";
}

}  // namespace
}  // namespace engine::testing
