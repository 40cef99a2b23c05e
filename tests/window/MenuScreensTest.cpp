// Every menu screen of the game in a window, on a fresh data folder, judged from the
// interface's own model (--ui-report): no text drawn in the colour it stands on, no two texts
// over each other, and the labels each screen must show. The pictures stay in the build's
// screens folder for a reviewer to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/TempFolder.h"
#include "tests/window/WindowRun.h"

namespace {

namespace fs = std::filesystem;

// The web's accessibility rules ask this much of large text; every label here is that large.
constexpr float kLeastContrast = 3.f;

const fs::path kScreens = HORROR_SCREENS_DIR;

// From the start-up scene to the menu, as a player's first run goes.
constexpr const char* kToMenu = "expect-scene Menu within 10\nwait 0.5\n";
constexpr const char* kToLevelChoice = "expect-scene Menu within 10\nwait 0.5\npress Menu/MainMenu/Play\n";

struct Label {
  const char* path;
  const char* text;  // what it must read, in part
};

struct Screen {
  const char* name;
  const char* scene;
  std::string script;
  std::string sets;  // further flags
  std::vector<Label> labels;
};

std::ostream& operator<<(std::ostream& out, const Screen& screen) { return out << screen.name; }

const std::vector<Screen>& Screens() {
  static const std::vector<Screen> screens{
      {"menu",
       "MenuLoader",
       std::string(kToMenu) + "wait 1\nquit\n",
       "",
       {{"Menu/MainMenu/Play/Label", "Play"},
        {"Menu/MainMenu/Options/Label", "Options"},
        {"Menu/MainMenu/Store/Label", "Store"},
        {"Menu/MainMenu/Coins/Amount", "0"}}},
      {"menu_800x600",
       "MenuLoader",
       std::string(kToMenu) + "wait 1\nquit\n",
       "--window 800x600",
       {{"Menu/MainMenu/Play/Label", "Play"}, {"Menu/MainMenu/Quit/Label", "Quit"}}},
      {"options",
       "MenuLoader",
       std::string(kToMenu) + "press Menu/MainMenu/Options\nwait 1\nquit\n",
       "",
       {{"Menu/Options/Panel/MusicLabel", "Music"},
        {"Menu/Options/Panel/SensitivityValue", "5.0"},
        {"Menu/Options/Panel/Quality/0/Label", "Very low"},
        {"Menu/Options/Panel/Language/Label", "English"}}},
      {"options_800x600",
       "MenuLoader",
       std::string(kToMenu) + "press Menu/MainMenu/Options\nwait 1\nquit\n",
       "--window 800x600",
       {{"Menu/Options/Panel/FrameRate/2/Label", "60 fps"}, {"Menu/Options/Panel/Quality/5/Label", "Ultra"}}},
      // The first screen of a first run.
      {"consent", "Consent", "wait 1\nquit\n", "", {{"Consent/Screen/Panel/Agree/Label", "Yes"}}},
      {"consent_800x600",
       "Consent",
       "wait 1\nquit\n",
       "--window 800x600",
       {{"Consent/Screen/Panel/Disagree/Label", "No, thank you"}}},
      // A window whose content comes in a later version says so.
      {"menu_window_later",
       "MenuLoader",
       std::string(kToMenu) + "press Menu/MainMenu/Streak\nwait 1\nquit\n",
       "",
       {{"Menu/StreakWindow/Panel/Title", "Daily reward"}, {"Menu/StreakWindow/Panel/Body", "later version"}}},
      {"level_choice",
       "MenuLoader",
       std::string(kToLevelChoice) + "wait 1\nquit\n",
       "",
       {{"Menu/ChooseLevel/Maps/Pages/Page1/MANSION/Label", "Mansion"},
        {"Menu/ChooseLevel/Maps/Pages/Page1/FOREST/Lock/Price", "300"},
        {"Menu/ChooseLevel/Maps/Pages/Page1/HOSPITAL/Lock/Reason", "Escape"},
        {"Menu/ChooseLevel/MapsPage", "1 / 5"},
        {"Menu/ChooseLevel/Monsters/Charlie/Lock/Price", "300"},
        {"Menu/ChooseLevel/Monsters/Custom/Label", "Your own"},
        {"Menu/ChooseLevel/Modes/Endless/Lock/Price", "100"},
        {"Menu/ChooseLevel/Play/Label", "Play"}}},
      // A 4:3 screen keeps every cell and both arrows on it.
      {"level_choice_800x600",
       "MenuLoader",
       std::string(kToLevelChoice) + "wait 1\nquit\n",
       "--window 800x600",
       {{"Menu/ChooseLevel/Maps/Pages/Page1/Factory/Label", "Snow Factory"},
        {"Menu/ChooseLevel/MapsNext/Label", ">"},
        {"Menu/ChooseLevel/MapsPrevious/Label", "<"}}},
      // A locked map chosen: Play cannot be pressed and still says what it is.
      {"level_choice_locked",
       "MenuLoader",
       std::string(kToLevelChoice) + "press Menu/ChooseLevel/Maps/Pages/Page1/FOREST\nwait 1\nquit\n",
       "",
       {{"Menu/ChooseLevel/Maps/Pages/Page1/FOREST/Label", "Graveyard"}, {"Menu/ChooseLevel/Play/Label", "Play"}}},
      // The third page, turned by the arrow button and the arrow key: maps of the table still to
      // come say why they cannot be had.
      {"level_choice_page3",
       "MenuLoader",
       std::string(kToLevelChoice) + "wait 0.2\npress Menu/ChooseLevel/MapsNext\nkey RightArrow\nwait 1\nquit\n",
       "",
       {{"Menu/ChooseLevel/MapsPage", "3 / 5"},
        {"Menu/ChooseLevel/Maps/Pages/Page3/oldcity/Label", "Old City"},
        {"Menu/ChooseLevel/Maps/Pages/Page3/oldcity/Lock/Price", "500"}}},
      {"level_choice_page4",
       "MenuLoader",
       std::string(kToLevelChoice) + "wait 0.2\nkey RightArrow\nkey RightArrow\nkey RightArrow\nwait 1\nquit\n",
       "",
       {{"Menu/ChooseLevel/MapsPage", "4 / 5"},
        {"Menu/ChooseLevel/Maps/Pages/Page4/Map1/Lock/Reason", "download"}}},
      // A map cell's view button opens its single-map view: the picture, its padlock and name.
      {"level_choice_one_map",
       "MenuLoader",
       std::string(kToLevelChoice) + "wait 0.2\npress Menu/ChooseLevel/Maps/Pages/Page1/Factory/View\nwait 1\nquit\n",
       "--window 800x600",
       {{"Menu/ChooseLevel/OneMap/Name", "Snow Factory"}, {"Menu/ChooseLevel/OneMap/AllMaps/Label", "All maps"}}},
      {"store",
       "MenuLoader",
       std::string(kToLevelChoice) + "wait 0.2\npress Menu/ChooseLevel/Store\nwait 1\nquit\n",
       "--set giftedCoins=350",
       {{"Menu/StoreWindow/Panel/Title", "Store"},
        {"Menu/StoreWindow/Panel/Rows/Pages/Page1/forest/Title", "Graveyard"},
        {"Menu/StoreWindow/Panel/Rows/Pages/Page1/forest/Kind", "Map"},
        {"Menu/StoreWindow/Panel/Rows/Pages/Page1/snow/BuyWithCoins/Price", "500"},
        {"Menu/StoreWindow/Panel/RowsPage", "1 / 11"}}},
      // Bought rows say so; the page turns by the arrow key as the level choice's does.
      {"store_bought_800x600",
       "MenuLoader",
       std::string(kToLevelChoice) +
           "wait 0.2\npress Menu/ChooseLevel/Store\nwait 0.2\n"
           "press Menu/StoreWindow/Panel/Rows/Pages/Page1/forest/BuyWithCoins\nwait 1\nquit\n",
       "--set giftedCoins=350 --window 800x600",
       {{"Menu/StoreWindow/Panel/Rows/Pages/Page1/forest/Unlocked", "Unlocked"},
        {"Menu/StoreWindow/Panel/Rows/Pages/Page1/snow/Title", "Snow Factory"}}},
      {"store_page2",
       "MenuLoader",
       std::string(kToLevelChoice) + "wait 0.2\npress Menu/ChooseLevel/Store\nwait 0.2\nkey RightArrow\nwait 1\nquit\n",
       "",
       {{"Menu/StoreWindow/Panel/RowsPage", "2 / 11"}}},
      {"whats_new",
       "MenuLoader",
       std::string(kToMenu) + "press Menu/MainMenu/WhatsNew\nwait 1\nquit\n",
       "",
       {{"Menu/WhatsNew/Panel/Log/Text", "5.6.0"}}},
      {"privacy",
       "MenuLoader",
       std::string(kToMenu) + "press Menu/MainMenu/Privacy\nwait 1\nquit\n",
       "",
       {{"Menu/PrivacyWindow/Panel/Open/Label", "privacy policy"}}},
      {"interstitial",
       "MenuLoader",
       std::string(kToLevelChoice) + "press Menu/ChooseLevel/Play\nexpect-scene PostGameAd within 2\nwait 1\nquit\n",
       "",
       {{"PostGameAd/LoadingPanel/Mansion", "The Mansion"}, {"PostGameAd/LoadingPanel/Default", "door"}}},
      {"loading",
       "Loading",
       "wait 1.5\nquit\n",
       "--set difficulty=Casual",
       {{"Loading/Objectives/MoneyBags", "6"}, {"Loading/Continue/Label", "Continue"}}},
      {"win",
       "Win",
       "wait 4\nquit\n",
       "",
       {{"Win/Details", "Mode: Standard"},
        {"Win/Details", "Difficulty: Normal"},
        {"Win/Details/Location", "Mansion"},
        {"Win/Coins/Label", "Coins"},
        {"Win/NormalPanel/BestTimes/TimeLabel", "This escape"},
        {"Win/NormalPanel/BestTimes/BestLabel", "Best"}}},
      {"lose", "Over", "wait 3\nquit\n", "", {{"Over/Coins/Label", "Coins"}}},
      {"pause", "Mansion", "wait 1.5\nkey Escape\nwait 1\nquit\n", "", {{"PauseMenu/Resume/Label", "Resume"}}},
      // A monster that hunts from the first second: the player walks into it and is caught.
      {"revive",
       "Mansion",
       "wait 1.5\nwalk-to name:Enemy_Krasue\nwait 6\nquit\n",
       "--set mode=ENDLESS",
       {{"ReviveMenu/Watch/Label", "video"}}},
      // The custom monster's editor, a face dropped on it and its file field in use.
      {"custom_monster",
       "MenuLoader",
       std::string(kToLevelChoice) + "press Menu/ChooseLevel/Monsters/Custom\npress Menu/ChooseLevel/Play\nwait 0.3\n" +
           "drop " + HORROR_E2E_DIR + "/face.png\npress CustomMonster/Window/Controls/FileField\ntype face.png\n" +
           "wait 1\nquit\n",
       "",
       {{"CustomMonster/Window/Controls/Title", "Your own monster"},
        {"CustomMonster/Window/Controls/FileField/Text", "face.png"},
        {"CustomMonster/Window/Controls/Record/Label", "Record"},
        {"CustomMonster/Window/Controls/PlayStop/Label", "Listen"},
        {"CustomMonster/Window/Controls/Play/Label", "Play"}}},
  };
  return screens;
}

class MenuScreensTest : public ::testing::TestWithParam<Screen> {
 protected:
  void SetUp() override {
    if (auto why = window_test::WhyNoWindow()) GTEST_SKIP() << *why;
  }

  // The screen's report; the picture goes beside it.
  nlohmann::json Show(const Screen& screen) {
    fs::create_directories(kScreens);
    const fs::path script = folder_.Path() / "screen.play";
    std::ofstream(script) << screen.script;
    const fs::path picture = kScreens / (std::string(screen.name) + ".png");
    const fs::path report = kScreens / (std::string(screen.name) + ".json");
    const fs::path log = kScreens / (std::string(screen.name) + ".log");
    fs::remove(report);
    const std::string arguments = "--scene " + std::string(screen.scene) + " " + screen.sets + " --play '" +
                                  script.string() + "' --data-dir '" + (folder_.Path() / "data").string() +
                                  "' --screenshot '" + picture.string() + "' --ui-report '" + report.string() + "'";
    return window_test::RunForUiReport(arguments, report, log);
  }

  engine::testing::TempFolder folder_;
};

TEST_P(MenuScreensTest, EveryLabelIsReadableAndNoneLiesOverAnother) {
  const Screen& screen = GetParam();
  const nlohmann::json report = Show(screen);
  ASSERT_TRUE(report.contains("texts"));
  EXPECT_FALSE(report["texts"].empty()) << "the screen shows no text at all";
  for (const auto& text : report["texts"])
    EXPECT_GE(text["contrast"].get<float>(), kLeastContrast)
        << text["path"] << " '" << text["text"] << "' is drawn in " << text["color"] << " on " << text["background"];
  for (const auto& pair : report["overlaps"]) ADD_FAILURE() << pair[0] << " lies over " << pair[1];
  const float width = report["width"].get<float>(), height = report["height"].get<float>();
  for (const auto& text : report["texts"]) {
    const auto& box = text["box"];
    EXPECT_TRUE(box[0].get<float>() >= 0.f && box[1].get<float>() >= 0.f && box[2].get<float>() <= width &&
                box[3].get<float>() <= height)
        << text["path"] << " '" << text["text"] << "' runs off the " << width << "x" << height << " screen";
  }
  for (const Label& label : screen.labels) {
    const auto shown = std::ranges::find_if(report["texts"], [&](const auto& text) {
      return text["path"] == label.path && text["text"].template get<std::string>().find(label.text) != std::string::npos;
    });
    EXPECT_NE(shown, report["texts"].end()) << label.path << " does not show '" << label.text << "'";
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuScreensTest, ::testing::ValuesIn(Screens()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
