#include "engine/ui/Text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "engine/text/Localization.h"
#include "engine/ui/Localize.h"
#include "engine/ui/TextLayout.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/EventLogFile.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// At font size 10 the fixed measurer gives every character 5 units.
constexpr TextStyle kTen{"", 10};

std::vector<std::string> LinesOf(std::string_view text, std::optional<float> width, const TextMeasurer& measurer) {
  std::vector<std::string> lines;
  for (const TextLine& line : LayOutLines(text, kTen, width, measurer))
    lines.emplace_back(text.substr(line.start, line.length));
  return lines;
}

struct WrapCase {
  const char* text;
  std::optional<float> width;
  std::vector<std::string> lines;
};

TEST(TextLayoutTest, BreaksAtSpacesFeedsAndInsideOverlongWords) {
  const WrapCase cases[] = {
      {"", 100.f, {""}},
      {"hello world", 100.f, {"hello world"}},
      {"hello world", 50.f, {"hello", "world"}},
      {"a bb ccc dddd", 30.f, {"a bb", "ccc", "dddd"}},
      {"a  b", 5.f, {"a", "b"}},
      {"abcdefghijkl", 25.f, {"abcde", "fghij", "kl"}},
      {"go abcdefghij", 25.f, {"go", "abcde", "fghij"}},
      {"one\ntwo", std::nullopt, {"one", "two"}},
      {"one\n\ntwo", 100.f, {"one", "", "two"}},
      {"a long line that never wraps", std::nullopt, {"a long line that never wraps"}},
      {"\xC3\x84\xC3\x96\xC3\x9C \xC3\x84\xC3\x96\xC3\x9C",
       20.f,
       {"\xC3\x84\xC3\x96\xC3\x9C", "\xC3\x84\xC3\x96\xC3\x9C"}},
      {"\xC3\x84\xC3\x96\xC3\x9C\xC3\x84", 10.f, {"\xC3\x84\xC3\x96", "\xC3\x9C\xC3\x84"}},
  };
  const FixedWidthMeasurer fixed;
  for (const WrapCase& c : cases) EXPECT_THAT(LinesOf(c.text, c.width, fixed), ElementsAreArray(c.lines)) << c.text;
}

// Runs without spaces break between characters, but never before a mark that is drawn on the
// character before it, before closing punctuation or after an opening bracket.
TEST(TextLayoutTest, BreaksInsideRunsOnlyWhereALineMayBreak) {
  const WrapCase cases[] = {
      {"\u3042\u3044\u3046\u3002\u3048\u304A", 15.f, {"\u3042\u3044", "\u3046\u3002\u3048", "\u304A"}},
      {"ab\u300Ccd", 15.f, {"ab", "\u300Ccd"}},
      {"\u0E01\u0E34\u0E01\u0E34\u0E01\u0E34", 15.f, {"\u0E01\u0E34", "\u0E01\u0E34", "\u0E01\u0E34"}},
      {"\u0E01\u0E48\u0E32\u0E01", 10.f, {"\u0E01\u0E48", "\u0E32\u0E01"}},
      {"\u0E01\u0E40\u0E01", 10.f, {"\u0E01", "\u0E40\u0E01"}},
      {"\u3002\u3002\u3002", 5.f, {"\u3002\u3002\u3002"}},
      {"abc.def", 15.f, {"ab", "c.d", "ef"}},
  };
  const FixedWidthMeasurer fixed;
  for (const WrapCase& c : cases) EXPECT_THAT(LinesOf(c.text, c.width, fixed), ElementsAreArray(c.lines)) << c.text;
}

TEST(TextLayoutTest, LinesCarryTheirMeasuredWidth) {
  const auto lines = LayOutLines("hello world", kTen, 50.f, FixedWidthMeasurer());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_FLOAT_EQ(lines[0].width, 25.f);
  EXPECT_EQ(lines[1].start, 6u);
}

// Wide capitals, to show that wrapping asks the measurer rather than counting characters.
class WideCapitals final : public TextMeasurer {
 public:
  float Width(std::string_view utf8, std::string_view /*font*/, int fontSize) const override {
    float width = 0.f;
    for (char c : utf8) width += static_cast<float>(fontSize) * (c >= 'A' && c <= 'Z' ? 2.f : 0.5f);
    return width;
  }
  float LineHeight(std::string_view /*font*/, int fontSize) const override { return static_cast<float>(fontSize); }
};

TEST(TextLayoutTest, WrappingFollowsTheMeasurer) {
  EXPECT_THAT(LinesOf("WIDE thin", 100.f, WideCapitals()), ElementsAre("WIDE", "thin"));
  EXPECT_THAT(LinesOf("wide thin", 100.f, WideCapitals()), ElementsAre("wide thin"));
}

class TextTest : public UiTest {
 protected:
  Text& MakeText(std::string name, Vector2 size) {
    Text& text = MakeElement(std::move(name), canvas_, {500.f, 500.f}, size).AddComponent<Text>();
    text.SetFontSize(10);
    return text;
  }

  GameObject& canvas_ = MakeCanvas("Hud");
};

TEST_F(TextTest, LaysOutInItsRectangle) {
  Text& text = MakeText("Title", {50.f, 100.f});
  text.SetText("hello world again");
  const auto lines = text.Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(text.LineText(lines[2]), "again");
  EXPECT_FLOAT_EQ(text.PreferredHeight(Screen::Size()), 3.f * 10.f * FixedWidthMeasurer::kLineHeight);

  text.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  EXPECT_EQ(text.Lines().size(), 1u);
}

TEST_F(TextTest, ANewScreenShapeRewrapsAStretchedText) {
  Canvas& canvas = *canvas_.GetComponent<Canvas>();
  canvas.SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
  canvas.SetReferenceResolution({800.f, 600.f});
  canvas.SetMatchWidthOrHeight(1.f);  // the height decides, so a narrower screen has fewer units across
  Text& text = MakeText("Story", {0.f, 0.f});
  auto* rect = text.GetRectTransform();
  rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
  rect->SetAnchoredPosition({});
  std::string words;
  for (int i = 0; i < 30; ++i) words += i ? " word" : "word";  // 149 characters, 745 units
  text.SetText(words);
  EXPECT_EQ(text.Lines({800.f, 600.f}).size(), 1u);
  EXPECT_EQ(text.Lines({600.f, 600.f}).size(), 2u);
}

TEST_F(TextTest, InstalledMeasurerIsUsedByTexts) {
  Text& text = MakeText("Sign", {100.f, 100.f});
  text.SetText("WIDE thin");
  EXPECT_EQ(text.Lines().size(), 1u);
  SetTextMeasurer(std::make_unique<WideCapitals>());
  EXPECT_EQ(text.Lines().size(), 2u);
  SetTextMeasurer(nullptr);
  EXPECT_EQ(text.Lines().size(), 1u);
}

TEST_F(TextTest, EveryChangeOfTextWritesALabelLine) {
  EventLogFile log;
  GameObject& hud = MakeElement("Score", canvas_, {}, {100.f, 20.f});
  Text& text = hud.AddComponent<Text>();
  Frames(2);
  text.SetText("12");
  text.SetText("12");  // no change, no line
  text.SetText("13");
  const auto lines = log.Lines("label");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["path"], "Hud/Score");
  EXPECT_EQ(lines[0]["text"], "12");
  EXPECT_EQ(lines[0]["frame"], 2);
  EXPECT_EQ(lines[1]["text"], "13");
}

// A label too long for its box is set smaller until its lines fit, never below its least size;
// one placed at a point, or told not to, keeps its size.
TEST_F(TextTest, ATextTooBigForItsBoxIsSetSmallerToFit) {
  struct Case {
    const char* text;
    Vector2 box;
    bool bestFit;
    int fitted;
  };
  // Set at 20 with the fixed measurer: a character is half the size wide, a line 1.2 sizes high.
  const Case cases[] = {
      {"Play", {100.f, 24.f}, true, 20},                     // fits as it is
      {"Continue the night", {100.f, 24.f}, true, 11},       // one line of 99 units at 11
      {"Weiter", {40.f, 24.f}, true, 13},                    // one word, no longer broken, at 13
      {"Weiter", {20.f, 10.f}, true, 10},                    // down to the least size, and no further
      {"Weiter", {40.f, 60.f}, true, 13},                    // room for two lines, but not to split the word
      {"\u3042\u3044\u3046\u3048", {20.f, 60.f}, true, 20},  // kana wrap between any two
      {"Continue the night", {0.f, 0.f}, true, 20},          // placed at a point: nothing to fit
      {"Continue the night", {100.f, 24.f}, false, 20},
  };
  for (const Case& c : cases) {
    Text& text = MakeText(c.text, c.box);
    text.SetText(c.text);
    text.SetBestFit(c.bestFit);
    text.SetMinFontSize(10);
    text.SetFontSize(20);
    const Text::Layout layout = text.LaidOut(Screen::Size());
    EXPECT_EQ(layout.fontSize, c.fitted) << c.text << " in " << c.box.x << " x " << c.box.y;
    EXPECT_EQ(text.Lines().size(), layout.lines.size()) << "drawn as measured";
  }
}

// A placed label follows the language: at once, on every change while it is live, and when it
// comes back after missing a change while hidden.
TEST_F(TextTest, ALocalizedLabelFollowsTheLanguage) {
  TempFolder folder;
  WriteFile(folder / "English.json", R"({"language": "English", "terms": {"Play": "Play"}})");
  WriteFile(folder / "German.json", R"({"language": "German", "terms": {"Play": "Spielen"}})");
  WriteFile(folder / "French.json", R"({"language": "French", "terms": {}})");
  Localization::Clear();
  Localization::Load(folder.Path());
  Text& text = MakeText("Play", {100.f, 20.f});
  auto& localize = text.GetGameObject().AddComponent<Localize>();
  localize.SetTerm("Play");
  EXPECT_EQ(text.GetText(), "Play");
  ASSERT_TRUE(Localization::SetCurrentLanguage("German"));
  EXPECT_EQ(text.GetText(), "Spielen");
  text.GetGameObject().SetActive(false);
  ASSERT_TRUE(Localization::SetCurrentLanguage("French"));
  EXPECT_EQ(text.GetText(), "Spielen") << "hidden, so not yet";
  text.GetGameObject().SetActive(true);
  EXPECT_EQ(text.GetText(), "Play") << "French lacks it: English";
  text.SetText("Quit");
  localize.SetTerm("NoSuchTerm");
  EXPECT_EQ(text.GetText(), "Quit") << "the placed text, not the term's name";
  Localization::Clear();
}

}  // namespace
}  // namespace engine::testing
