// The theme file: the colours scene files name, the fonts texts name by their roles, and what
// a broken file leaves.
#include "engine/ui/UiTheme.h"

#include <gtest/gtest.h>

#include "engine/core/Palette.h"
#include "engine/core/SceneFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {
namespace {

class UiThemeTest : public UiTest {
 protected:
  ~UiThemeTest() override {
    // The palette and UiAssets outlive the fixture, so colours and fonts left here would leak into
    // the next test.
    Palette::Set({});
    UiAssets::Reset();
  }

  // Each call overwrites the same theme.json, so a test can load one theme after another.
  bool LoadTheme(std::string_view json) { return UiTheme::Load(WriteFile(folder_.Path() / "theme.json", json)); }

  // A scene of one text whose colour is `color` as written in the file.
  bool LoadScene(std::string_view color) {
    // `color` is pasted in as raw JSON: a colour's name must bring its own quotes, while an array
    // such as [1, 0, 0, 1] goes in as it is.
    std::filesystem::create_directories(folder_.Path() / "scenes");
    WriteFile(folder_.Path() / "scenes/Sign.json",
              std::string(R"({"objects": [{"name": "Sign", "components": [{"type": "RectTransform"},
                 {"type": "Text", "fields": {"text": "Exit", "color": )") +
                  std::string(color) + "}}]}]}");
    Rt().Scenes().SetSource(std::make_unique<SceneFile>(folder_.Path()));
    return Rt().Scenes().LoadNow("Sign");
  }

  TempFolder folder_;
};

TEST_F(UiThemeTest, SceneFilesNameTheThemesColours) {
  ASSERT_TRUE(LoadTheme(R"({"colors": {"text": [0.9, 0.8, 0.7], "shade": [0, 0, 0, 0.5]}})"));
  ASSERT_TRUE(LoadScene(R"("text")"));
  // Three numbers make an opaque colour, the alpha becoming 1; \"shade\" gives its own as a
  // fourth.
  EXPECT_EQ(GameObject::Find("Sign")->GetComponent<Text>()->GetColor(), (Color{0.9f, 0.8f, 0.7f, 1.f}));
  EXPECT_EQ(Palette::Find("shade"), (Color{0.f, 0.f, 0.f, 0.5f}));
}

TEST_F(UiThemeTest, AColourTheThemeDoesNotNameStopsTheSceneSayingWhich) {
  ASSERT_TRUE(LoadTheme(R"({"colors": {"text": [0.9, 0.8, 0.7]}})"));
  // Captured from here on, so that only the scene's complaints are counted.
  LogCapture log;
  EXPECT_FALSE(LoadScene(R"("txet")"));
  EXPECT_EQ(log.Count("there is no colour named 'txet'"), 1);
  EXPECT_TRUE(LoadScene("[1, 0, 0, 1]")) << "numbers still do";
}

TEST_F(UiThemeTest, ABrokenThemeIsReportedAndNamesNoColour) {
  // In order: JSON cut short, no \"colors\" at all, a component above 1, a colour that is not an
  // array, and a font role whose family is a number. The first two share one message.
  const struct {
    const char* json;
    const char* said;
  } cases[] = {
      {R"({"colors": {"text": [0.9, 0.8)", "is not an object with \"colors\""},
      {R"({"fonts": {}})", "is not an object with \"colors\""},
      {R"({"colors": {"text": [2, 0, 0]}})", "colour 'text' is not"},
      {R"({"colors": {"text": "white"}})", "colour 'text' is not"},
      {R"({"colors": {}, "fonts": {"title": 3}})", "font 'title' is not a family name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    // A good theme goes in first, so that \"text\" exists and the failed load has something to
    // clear.
    ASSERT_TRUE(LoadTheme(R"({"colors": {"text": [1, 1, 1]}})"));
    LogCapture log;
    EXPECT_FALSE(LoadTheme(c.json));
    EXPECT_EQ(log.Count(c.said), 1);
    EXPECT_FALSE(Palette::Find("text")) << "no half-read theme stays";
  }
  LogCapture log;
  EXPECT_FALSE(UiTheme::Load(folder_.Path() / "missing.json"));
  EXPECT_EQ(log.Count("cannot be read"), 1);
}

TEST_F(UiThemeTest, TextsNameTheThemesFontsByTheirRoles) {
  // A family that is not installed does not fail the theme. It is reported when UiAssets::Install
  // matches roles to fonts, so the theme must be loaded before the install and the log captured
  // around it.
  ASSERT_TRUE(LoadTheme(R"({"colors": {}, "fonts": {"title": "DejaVu Serif", "lost": "No Such Family"}})"));
  LogCapture log;
  ASSERT_TRUE(UiAssets::Install(folder_.Path()));
  // The temporary folder holds nothing but the theme, so this needs the DejaVu fonts on the
  // system.
  EXPECT_EQ(UiAssets::Fonts()->Resolve("title").FileName(), "DejaVuSerif.ttf");
  EXPECT_EQ(UiAssets::Fonts()->Resolve("").FileName(), "DejaVuSans.ttf") << "the default stays the default";
  EXPECT_EQ(log.Count("the theme's font 'lost' (No Such Family) is not installed"), 1);
}

}  // namespace
}  // namespace engine::testing
