// Every menu screen in every language of the options, in a window, judged from the interface's
// own model (--ui-report): no text runs out of its box, off the screen or over another, and every
// letter has a glyph in the font it is drawn in (no missing-letter boxes). The pictures stay in
// the build's screens/languages folder for a reviewer to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/text/Localization.h"
#include "tests/support/TempFolder.h"
#include "tests/window/WindowRun.h"

namespace {

namespace fs = std::filesystem;

// Letters may reach this far past their box: anti-aliased edges, and the marks above Thai and
// Vietnamese letters that stand higher than the font's ascender.
constexpr float kSlack = 4.f;

const fs::path kScreens = fs::path(HORROR_SCREENS_DIR) / "languages";

constexpr const char* kToLevelChoice = "expect-scene Menu within 10\nwait 0.5\npress Menu/MainMenu/Play\n";

struct Screen {
  const char* name;
  const char* scene;
  std::string script;
  std::string sets;  // further flags
};

const std::vector<Screen>& Screens() {
  static const std::vector<Screen> screens{
      {"menu", "MenuLoader", "expect-scene Menu within 10\nwait 1.5\nquit\n", ""},
      {"level_choice", "MenuLoader", std::string(kToLevelChoice) + "wait 1\nquit\n", ""},
      {"interstitial", "MenuLoader",
       std::string(kToLevelChoice) + "press Menu/ChooseLevel/Play\nexpect-scene PostGameAd within 2\nwait 1\nquit\n",
       ""},
      {"loading", "Loading", "wait 1.5\nquit\n", "--set difficulty=Casual"},
      {"win", "Win", "wait 4\nquit\n", ""},
      {"lose", "Over", "wait 3\nquit\n", ""},
      {"pause", "Mansion", "wait 1.5\nkey Escape\nwait 1\nquit\n", ""},
  };
  return screens;
}

struct Size {
  int width;
  int height;
};

struct Case {
  Screen screen;
  std::string language;
  Size size;
};

std::string CaseName(const Case& c) {
  std::string name = std::string(c.screen.name) + "_" + c.language + "_" + std::to_string(c.size.width);
  std::ranges::replace(name, ' ', '_');
  return name;
}

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << CaseName(c); }

class LanguageScreensTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    if (auto why = window_test::WhyNoWindow()) GTEST_SKIP() << *why;
  }

  nlohmann::json Show(const Case& c) {
    const auto& [screen, language, size] = c;
    fs::create_directories(kScreens);
    const fs::path script = folder_.Path() / "screen.play";
    std::ofstream(script) << screen.script;
    const std::string name = CaseName(c);
    const fs::path picture = kScreens / (name + ".png");
    const fs::path report = kScreens / (name + ".json");
    const fs::path log = kScreens / (name + ".log");
    fs::remove(report);
    const std::string arguments = "--scene " + std::string(screen.scene) + " " + screen.sets + " --window " +
                                  std::to_string(size.width) + "x" + std::to_string(size.height) + " --language '" +
                                  language + "' --play '" + script.string() + "' --data-dir '" +
                                  (folder_.Path() / "data").string() + "' --screenshot '" + picture.string() +
                                  "' --ui-report '" + report.string() + "'";
    return window_test::RunForUiReport(arguments, report, log);
  }

  engine::testing::TempFolder folder_;
};

TEST_P(LanguageScreensTest, EveryTextFitsItsBoxHasItsLettersAndLiesOverNoOther) {
  const nlohmann::json report = Show(GetParam());
  ASSERT_TRUE(report.contains("texts"));
  EXPECT_FALSE(report["texts"].empty()) << "the screen shows no text at all";
  for (const auto& text : report["texts"]) {
    const std::string what = text["path"].get<std::string>() + " '" + text["text"].get<std::string>() + "'";
    EXPECT_EQ(text["missingGlyphs"], 0) << what << " has letters no font could draw";
    const auto& box = text["box"];
    EXPECT_TRUE(box[0].get<float>() >= -kSlack && box[1].get<float>() >= -kSlack &&
                box[2].get<float>() <= report["width"].get<float>() + kSlack &&
                box[3].get<float>() <= report["height"].get<float>() + kSlack)
        << what << " runs off the screen: letters " << box;
    if (!text.contains("rect")) continue;
    const auto& rect = text["rect"];
    const bool inside =
        box[0].get<float>() >= rect[0].get<float>() - kSlack && box[1].get<float>() >= rect[1].get<float>() - kSlack &&
        box[2].get<float>() <= rect[2].get<float>() + kSlack && box[3].get<float>() <= rect[3].get<float>() + kSlack;
    EXPECT_TRUE(inside) << what << " runs out of its box: letters " << box << ", box " << rect;
  }
  for (const auto& pair : report["overlaps"]) ADD_FAILURE() << pair[0] << " lies over " << pair[1];
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const Screen& screen : Screens()) {
    for (const std::string& language : engine::Localization::Languages())
      cases.push_back({screen, language, {1280, 720}});
    // The smallest window a player may use, in the scripts most likely to run long or tall.
    for (const char* language : {"Arabic", "Japanese", "Thai", "Russian"})
      cases.push_back({screen, language, {800, 600}});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageScreensTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return CaseName(info.param); });

}  // namespace
