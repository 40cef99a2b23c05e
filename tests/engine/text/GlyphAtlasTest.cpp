/*
 * Shapes short strings with a system font, looks each glyph up in an atlas at a whole pixel size,
 * and checks what the lookups did to the atlas. A lookup of a glyph with ink that is not there yet
 * changes the version and the picture, and a repeat leaves both alone. Pictures taken earlier are
 * held and compared with later ones, so an old one has to stay readable after the atlas has moved
 * on.
 */
#include "engine/text/GlyphAtlas.h"

#include <gtest/gtest.h>

#include "engine/text/TextShaper.h"
#include "tests/engine/text/FontTestSupport.h"

namespace engine::testing {
namespace {

void Draw(GlyphAtlas& atlas, const FontLibrary& library, std::string_view text, int pixelSize) {
  for (const ShapedGlyph& g : ShapeLine(library, text, "", static_cast<float>(pixelSize)).glyphs)
    EXPECT_TRUE(atlas.Find(*g.face, g.glyph, pixelSize));
}

TEST(GlyphAtlasTest, VersionChangesOnlyWhenNewGlyphsAreAdded) {
  const FontLibrary library = SansLibrary();
  GlyphAtlas atlas;
  Draw(atlas, library, "Score", 24);
  const auto first = atlas.Texture();
  const uint64_t version = atlas.Version();
  ASSERT_TRUE(first);

  Draw(atlas, library, "Score", 24);
  Draw(atlas, library, "core", 24);
  EXPECT_EQ(atlas.Version(), version);
  EXPECT_EQ(atlas.Texture(), first) << "no new picture without new glyphs";

  Draw(atlas, library, "x", 24);
  EXPECT_NE(atlas.Version(), version);
  // The size is part of what makes a glyph new, so the same letters at 30 pixels have to be packed
  // again.
  Draw(atlas, library, "Score", 30);
  const uint64_t afterSize = atlas.Version();
  EXPECT_NE(atlas.Texture(), first);
  Draw(atlas, library, "   ", 30);
  EXPECT_EQ(atlas.Version(), afterSize) << "a space has no ink to pack";
}

TEST(GlyphAtlasTest, GrowsAndKeepsWhatWasPacked) {
  const FontLibrary library = SansLibrary();
  GlyphAtlas atlas;
  const ShapedGlyph w = ShapeLine(library, "W", "", 40.f).glyphs.at(0);
  const AtlasGlyph placed = *atlas.Find(*w.face, w.glyph, 40);
  const auto before = atlas.Texture();
  // Rows hold Width() pixels of four bytes each, and + 3 picks the fourth byte. In a picture 512
  // wide, pixel (2, 1) is read at (512 + 2) * 4 + 3 = 2059.
  const auto pixel = [](const Texture2D& t, int x, int y) {
    return t.Pixels()[(static_cast<size_t>(y) * t.Width() + x) * 4 + 3];
  };
  std::vector<uint8_t> column;
  for (int y = 0; y < placed.height; ++y) column.push_back(pixel(*before, placed.x + placed.width / 2, placed.y + y));

  // Four sizes (60, 80, 100, 120) of 52 letters make 208 new glyphs, enough to outgrow the
  // starting picture.
  for (int size = 60; size <= 120; size += 20)
    Draw(atlas, library, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", size);
  EXPECT_GT(atlas.Width() * atlas.Height(), GlyphAtlas::kStartSize * GlyphAtlas::kStartSize);
  const auto after = atlas.Texture();
  EXPECT_EQ(after->Width(), atlas.Width());
  EXPECT_EQ(after->Height(), atlas.Height());
  for (int y = 0; y < placed.height; ++y)
    EXPECT_EQ(pixel(*after, placed.x + placed.width / 2, placed.y + y), column[static_cast<size_t>(y)]) << y;
  // Growing must not move a packed glyph, since callers may still hold its old position.
  EXPECT_EQ(atlas.Find(*w.face, w.glyph, 40)->x, placed.x);
}

TEST(GlyphAtlasTest, TakesAGlyphWiderThanTheStartingPicture) {
  const FontLibrary library = SansLibrary();
  GlyphAtlas atlas;
  const ShapedGlyph w = ShapeLine(library, "W", "", 400.f).glyphs.at(0);
  const auto placed = atlas.Find(*w.face, w.glyph, 400);
  ASSERT_TRUE(placed);
  EXPECT_GT(placed->width, GlyphAtlas::kStartSize);
  EXPECT_GE(atlas.Width(), placed->x + placed->width);
}

}  // namespace
}  // namespace engine::testing
