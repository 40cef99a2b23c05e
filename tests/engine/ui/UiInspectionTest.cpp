// Reading a screen's readability from its own model: the colour under each text, the texts
// hidden behind others, and the lines that lie over each other.
#include "engine/ui/UiInspection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ContentFolder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"
#include "tests/engine/text/FontTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine::testing {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr Color kDark{0.05f, 0.05f, 0.08f, 1.f};
constexpr Color kBone{0.91f, 0.87f, 0.8f, 1.f};

class UiInspectionTest : public UiTest {
 protected:
  UiInspectionTest() { EXPECT_TRUE(UiAssets::Install(SansLibrary(), ContentFolderFromEnvironment())); }
  ~UiInspectionTest() override { UiAssets::Reset(); }

  Text& Label(std::string name, GameObject& parent, Vector2 centre, std::string words, Color color) {
    Text& text = MakeElement(std::move(name), parent, centre, {400.f, 60.f}).AddComponent<Text>();
    text.SetText(std::move(words));
    text.SetFontSize(24);
    text.SetColor(color);
    text.SetAlignment(TextAnchor::MiddleCenter);
    return text;
  }

  const DrawnText* Find(const std::vector<DrawnText>& texts, std::string_view path) {
    for (const DrawnText& text : texts)
      if (text.path == path) return &text;
    return nullptr;
  }

  GameObject& canvas_ = MakeCanvas("Screen");
};

TEST_F(UiInspectionTest, EachTextIsJudgedAgainstTheImagesDrawnUnderIt) {
  MakeImage("Cell", canvas_, {400.f, 500.f}, {400.f, 100.f}).SetColor(Color::White());
  Label("Name", canvas_, {400.f, 500.f}, "Mansion", Color::White());  // white on white: unreadable
  MakeImage("Button", canvas_, {1200.f, 500.f}, {400.f, 100.f}).SetColor(kDark);
  Label("Play", canvas_, {1200.f, 500.f}, "Play", kBone);
  Label("Hint", canvas_, {800.f, 200.f}, "Over the cleared frame", kBone);
  Frames(1);

  const auto texts = InspectDrawnTexts(kWidth, kHeight);
  ASSERT_EQ(texts.size(), 3u);
  const DrawnText* name = Find(texts, "Screen/Name");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text, "Mansion");
  EXPECT_NEAR(name->contrast, 1.f, 0.01f);
  EXPECT_EQ(name->background, Color::White());
  EXPECT_GT(Find(texts, "Screen/Play")->contrast, 10.f);
  EXPECT_EQ(Find(texts, "Screen/Hint")->background, Color::Black());
  // The letters' box, not the label's rectangle: "Play" is narrower than its 400-unit box.
  const DrawnText* play = Find(texts, "Screen/Play");
  EXPECT_LT(play->x1 - play->x0, 120.f);
  EXPECT_GT(play->x0, 1000.f);
}

TEST_F(UiInspectionTest, TranslucentImagesAndFadedTextsBlendAsTheyAreDrawn) {
  MakeImage("Shade", canvas_, {400.f, 500.f}, {400.f, 100.f}).SetColor(Color::White().WithAlpha(0.5f));
  Label("Faded", canvas_, {400.f, 500.f}, "Faded", Color{0.5f, 0.5f, 0.5f, 0.2f});
  Frames(1);
  const auto texts = InspectDrawnTexts(kWidth, kHeight);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NEAR(texts[0].background.r, 0.5f, 0.01f);  // half white over the black frame
  EXPECT_LT(texts[0].contrast, 1.1f);
}

TEST_F(UiInspectionTest, ATextUnderAnOpaquePanelIsNotShown) {
  Label("Behind", canvas_, {400.f, 500.f}, "Main menu", kBone);
  MakeImage("Window", canvas_, {960.f, 540.f}, {1920.f, 1080.f}).SetColor(kDark);
  Label("Front", canvas_, {400.f, 800.f}, "Level choice", kBone);
  Frames(1);
  const auto texts = InspectDrawnTexts(kWidth, kHeight);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].path, "Screen/Front");
}

TEST_F(UiInspectionTest, LinesThatLieOverEachOtherArePaired) {
  Label("Title", canvas_, {960.f, 800.f}, "The Mansion", kBone);
  Label("Hint", canvas_, {960.f, 805.f}, "Somewhere a door creaks open...", kBone);
  // Three lines, and a name that follows the short first one: within the box of all three
  // lines, but over none of them.
  Text& details = MakeElement("Details", canvas_, {300.f, 300.f}, {400.f, 120.f}).AddComponent<Text>();
  details.SetText("Location:\nMode: Standard\nDifficulty: Nightmare");
  details.SetFontSize(24);
  Text& location = MakeElement("Location", canvas_, {300.f, 345.f}, {120.f, 30.f}).AddComponent<Text>();
  location.SetText("Mansion");
  location.SetFontSize(24);
  location.SetAlignment(TextAnchor::MiddleCenter);
  Frames(1);

  const auto texts = InspectDrawnTexts(kWidth, kHeight);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(Find(texts, "Screen/Details")->lines.size(), 3u);
  const auto pairs = OverlappingTexts(texts);
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(texts[pairs[0].first].path, "Screen/Title");
  EXPECT_EQ(texts[pairs[0].second].path, "Screen/Hint");
}

TEST(ContrastRatio, FollowsTheAccessibilityRules) {
  EXPECT_NEAR(ContrastRatio(Color::Black(), Color::White()), 21.f, 0.01f);
  EXPECT_NEAR(ContrastRatio(Color::White(), Color::White()), 1.f, 1e-5f);
  EXPECT_NEAR(ContrastRatio(Color{0.5f, 0.5f, 0.5f, 1.f}, Color::Black()), 5.28f, 0.01f);
}

// The box a text is laid out in comes with it, so a test can tell letters that run out of it;
// and a letter no font can draw is counted, not drawn as a box nobody notices.
TEST_F(UiInspectionTest, ATextsBoxAndTheLettersNoFontHasAreReported) {
  Label("Plain", canvas_, {400.f, 500.f}, "Mansion", kBone);
  Label("Unknown", canvas_, {1200.f, 500.f}, "Door \xEE\x80\x80\xEE\x80\x81", kBone);  // two private-use letters
  Frames(1);
  const auto texts = InspectDrawnTexts(kWidth, kHeight);
  const DrawnText* plain = Find(texts, "Screen/Plain");
  const DrawnText* unknown = Find(texts, "Screen/Unknown");
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(plain->missingGlyphs, 0);
  EXPECT_EQ(unknown->missingGlyphs, 2);
  ASSERT_TRUE(plain->rect);
  // 400 x 60 units centred on (400, 500) from the bottom left, on a screen of canvas size.
  EXPECT_NEAR(plain->rect->x0, 200.f, 0.5f);
  EXPECT_NEAR(plain->rect->x1, 600.f, 0.5f);
  EXPECT_NEAR(plain->rect->y0, kHeight - 530.f, 0.5f);
  EXPECT_NEAR(plain->rect->y1, kHeight - 470.f, 0.5f);
  EXPECT_GE(plain->x0, plain->rect->x0);
  EXPECT_LE(plain->x1, plain->rect->x1);
}

}  // namespace
}  // namespace engine::testing
