#include "engine/text/TextShaper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/text/BidiRuns.h"
#include "engine/text/FontFace.h"
#include "engine/text/ShapedLineCache.h"
#include "tests/engine/text/FontTestSupport.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {
namespace {

TEST(FontFaceTest, RefusesFilesThatAreNotFonts) {
  const TempFolder folder;
  const auto garbage = WriteFile(folder / "garbage.ttf", "this is not a font, only some text pretending to be one");
  const auto empty = WriteFile(folder / "empty.ttf", "");
  // The four paths fail in different ways: nothing there, the wrong contents, no contents at all,
  // and a folder in place of a file.
  for (const auto& file : {folder / "no-such-font.ttf", garbage, empty, folder.Path()})
    EXPECT_EQ(FontFace::Load(file), nullptr) << file;

  FontLibrary library;
  EXPECT_FALSE(library.AddFile(folder / "no-such-font.ttf", "missing"));
  EXPECT_TRUE(library.Empty());
  // With no font at all there is not even a default to fall back on, so shaping has to return an
  // empty line.
  EXPECT_TRUE(ShapeLine(library, "text", "", 20.f).glyphs.empty());
}

TEST(FontFaceTest, FindsOnlyInstalledFamilies) {
  EXPECT_TRUE(FontLibrary::FindSystemFont("DejaVu Sans"));
  EXPECT_FALSE(FontLibrary::FindSystemFont("No Such Family Anywhere"));
}

TEST(TextShaperTest, AdvancesFollowTheLettersAndScaleWithSize) {
  const FontLibrary library = SansLibrary();
  const float narrow = ShapeLine(library, "iiii", "sans", 20.f).advance;
  const float wide = ShapeLine(library, "WWWW", "sans", 20.f).advance;
  EXPECT_GT(narrow, 0.f);
  EXPECT_GT(wide, narrow * 2.f);
  // Doubling the size has to double the advance to within 0.001, which rounding each letter to
  // whole pixels could spoil.
  EXPECT_NEAR(ShapeLine(library, "WWWW", "sans", 40.f).advance, wide * 2.f, 1e-3f);
  EXPECT_EQ(ShapeLine(library, "", "sans", 20.f).advance, 0.f);

  const ShapedLine line = ShapeLine(library, "ab", "unknown name takes the default", 20.f);
  ASSERT_EQ(line.glyphs.size(), 2u);
  EXPECT_EQ(line.glyphs[0].x, 0.f);
  EXPECT_GT(line.glyphs[1].x, 0.f);
  // The byte is an offset into the UTF-8 text, so it leads from a glyph back to its letter; here
  // "b" is at offset 1.
  EXPECT_EQ(line.glyphs[1].byte, 1u);
}

TEST(TextShaperTest, MalformedUtf8IsShapedWithoutReadingPastTheText) {
  const FontLibrary library = SansLibrary();
  // In order: a lead byte with nothing after it, a three-byte character cut short after "a", two
  // bytes that never occur in UTF-8, an encoded surrogate, and a continuation byte with no lead.
  for (std::string text : {std::string("\xC3"), std::string("a\xE2\x82"), std::string("\xFF\xFE"),
                           std::string("\xED\xA0\x80"), std::string("ok\x80")}) {
    const ShapedLine line = ShapeLine(library, text, "", 20.f);
    EXPECT_FALSE(line.glyphs.empty());
    for (const ShapedGlyph& g : line.glyphs) EXPECT_LT(g.byte, text.size());
  }
}

TEST(TextShaperTest, LettersTheNamedFontLacksComeFromAStandIn) {
  FontLibrary library = SansLibrary();
  ASSERT_TRUE(library.AddFile(SystemFontFile("Noto Sans Devanagari"), "devanagari"));
  const FontFace& sans = library.Resolve("sans");
  const std::string devanagari = "\xE0\xA4\xA8\xE0\xA4\xAE\xE0\xA4\xB8\xE0\xA5\x8D\xE0\xA4\xA4\xE0\xA5\x87";
  ASSERT_FALSE(sans.HasGlyphFor(U'\u0928'));

  const ShapedLine line = ShapeLine(library, devanagari, "sans", 20.f);
  ASSERT_FALSE(line.glyphs.empty());
  for (const ShapedGlyph& g : line.glyphs) {
    EXPECT_EQ(g.face, &library.Resolve("devanagari"));
    EXPECT_NE(g.glyph, 0u) << "a missing-letter box";
  }
  for (const ShapedGlyph& g : ShapeLine(library, "Latin", "sans", 20.f).glyphs) EXPECT_EQ(g.face, &sans);
}

TEST(ShapedLineCacheTest, KeepsLinesApartBySizeAndFontAndSurvivesFilling) {
  FontLibrary library = SansLibrary();
  ASSERT_TRUE(library.AddFile(SystemFontFile("Noto Sans"), "noto"));
  // The cache takes its fonts as a shared pointer, so the library is moved into one. The local
  // library must not be used after this line.
  auto fonts = std::make_shared<FontLibrary>(std::move(library));
  ShapedLineCache cache(fonts);
  const std::string text = "Wallet";
  // The first round fills the cache and the second asks for the same lines again. Both are
  // compared with a line shaped afresh, so an entry stored without its size or font would show up
  // as a wrong advance.
  for (int round = 0; round < 2; ++round) {
    EXPECT_FLOAT_EQ(cache.Shape(text, "", 20.f).advance, ShapeLine(*fonts, text, "", 20.f).advance);
    EXPECT_FLOAT_EQ(cache.Shape(text, "", 30.f).advance, ShapeLine(*fonts, text, "", 30.f).advance);
    EXPECT_FLOAT_EQ(cache.Shape(text, "noto", 20.f).advance, ShapeLine(*fonts, text, "noto", 20.f).advance);
  }
  // This proves that the two fonts really give different widths; if they did not, the checks in
  // the loop could not tell a mix-up of fonts.
  EXPECT_NE(cache.Shape(text, "noto", 20.f).advance, cache.Shape(text, "", 20.f).advance);
  // The <= makes this kMaxLines + 1 different lines, one more than the limit, so the cache has to
  // deal with being full. The line asked for afterwards must be right whether it was kept or
  // shaped again.
  for (size_t i = 0; i <= ShapedLineCache::kMaxLines; ++i) cache.Shape(std::to_string(i), "", 20.f);
  EXPECT_FLOAT_EQ(cache.Shape(text, "", 30.f).advance, ShapeLine(*fonts, text, "", 30.f).advance);
}

TEST(BidiRunsTest, PutsRightToLeftStretchesInVisualOrder) {
  // Runs are listed from left to right as drawn, with start and length counted in UTF-32
  // characters. In the second case both spaces belong to the Latin runs, and 3 + 2 + 3 covers all
  // 8 characters. In the third the space goes with the Hebrew letters, so the run from 0 is 3 long
  // and comes last.
  struct Case {
    std::u32string text;
    std::vector<BidiRun> runs;
  };
  const Case cases[] = {
      {U"plain", {{0, 5, false}}},
      {U"ab \u05D0\u05D1 cd", {{0, 3, false}, {3, 2, true}, {5, 3, false}}},
      // A paragraph that starts right to left: the Latin word is on the left of the line.
      {U"\u05D0\u05D1 cd", {{3, 2, false}, {0, 3, true}}},
  };
  for (const Case& c : cases) {
    const auto runs = VisualRuns(c.text);
    // This has to be an ASSERT, because the loop below uses the same index for both lists.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].start, c.runs[i].start) << i;
      EXPECT_EQ(runs[i].length, c.runs[i].length) << i;
      EXPECT_EQ(runs[i].rightToLeft, c.runs[i].rightToLeft) << i;
    }
  }
  EXPECT_TRUE(VisualRuns(U"").empty());
}

// The language's own font draws its letters, even where the default could: Arabic in the Arabic
// font rather than the default's few forms, Han characters in the chosen country's forms, from
// one collection file read once. Latin letters keep the named font.
TEST(TextShaperTest, ThePreferredStandInDrawsItsLanguagesLetters) {
  FontLibrary library = SansLibrary();
  // The order matters: the JP font is added before the TC one, and the last case expects the first
  // font added that has the character.
  for (std::string_view family : {"Noto Sans Arabic", "Noto Sans CJK JP", "Noto Sans CJK TC"})
    ASSERT_TRUE(library.AddFile(SystemFontFile(family), std::string(family)));
  const FontFace& sans = library.Resolve("sans");
  const std::string arabic = "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7";  // "welcome"
  const std::string han = "\xE9\xAA\xA8";                                 // "bone", drawn apart
  ASSERT_TRUE(sans.HasGlyphFor(U'\u0645')) << "the case needs a default that has Arabic letters";

  struct Case {
    std::string_view preferred;
    const std::string& text;
    std::string_view face;
  };
  const Case cases[] = {
      {"Noto Sans Arabic", arabic, "Noto Sans Arabic"},
      {"", arabic, "sans"},
      {"Noto Sans CJK JP", han, "Noto Sans CJK JP"},
      {"Noto Sans CJK TC", han, "Noto Sans CJK TC"},
      {"", han, "Noto Sans CJK JP"},  // no preference: the first font added that has it
  };
  for (const Case& c : cases) {
    // The preference stays in the library from one case to the next, so each case sets its own.
    // The empty name after the Arabic case also shows that a preference can be taken back.
    library.PreferStandIn(c.preferred);
    const ShapedLine line = ShapeLine(library, c.text, "sans", 20.f);
    ASSERT_FALSE(line.glyphs.empty());
    for (const ShapedGlyph& g : line.glyphs) {
      EXPECT_EQ(g.face, &library.Resolve(c.face)) << "preferring '" << c.preferred << "': " << c.text;
      EXPECT_NE(g.glyph, 0u) << "a missing-letter box in " << c.text;
    }
    for (const ShapedGlyph& g : ShapeLine(library, "Latin", "sans", 20.f).glyphs) EXPECT_EQ(g.face, &sans);
  }
}

TEST(TextShaperTest, HebrewIsSetRightToLeft) {
  const FontLibrary library = SansLibrary();
  // "ab " then three Hebrew letters: on screen the last of them is the leftmost.
  const std::string text = "ab \xD7\x90\xD7\x91\xD7\x92";
  const ShapedLine line = ShapeLine(library, text, "", 20.f);
  ASSERT_EQ(line.glyphs.size(), 6u);
  EXPECT_EQ(line.glyphs[0].byte, 0u);
  // Glyphs come in screen order while byte points into the text. "ab " fills bytes 0 to 2 and the
  // two-byte Hebrew letters start at 3, 5 and 7, so the first one drawn has byte 7 and the last
  // has byte 3.
  EXPECT_EQ(line.glyphs[3].byte, 7u);
  EXPECT_EQ(line.glyphs[5].byte, 3u);
  for (size_t i = 1; i < line.glyphs.size(); ++i) EXPECT_GT(line.glyphs[i].x, line.glyphs[i - 1].x);
}

}  // namespace
}  // namespace engine::testing
