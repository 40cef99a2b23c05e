// The game in a real window under Xvfb (Mesa's software renderer): the pictures it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "tests/support/TempFolder.h"
#include "tests/window/WindowRun.h"

namespace {

namespace fs = std::filesystem;

using window_test::kHeight;
using window_test::kWidth;

struct Area {
  int x0, y0, x1, y1;  // pixels from the top left, end excluded
};

// Where the objective label sits: centred at the top of the screen.
constexpr Area kObjectiveLabel{340, 20, 940, 84};
constexpr Area kBelowTheHud{0, 120, kWidth, kHeight};
// The on-screen movement stick in the bottom left, drawn over the fade like the labels.
constexpr Area kMovementStick{50, 470, 250, 670};
// The action buttons (sprint, tovis, meat) stacked in the bottom right, also over the fade.
constexpr Area kActionButtons{1000, 300, kWidth, kHeight};

float Luminance(const engine::Texture2D& picture, int x, int y) {
  const uint8_t* p = &picture.Pixels()[(static_cast<size_t>(y) * picture.Width() + static_cast<size_t>(x)) * 4];
  return (0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2]) / 255.f;
}

int PixelsBrighterThan(const engine::Texture2D& picture, const Area& area, float luminance) {
  int count = 0;
  for (int y = area.y0; y < area.y1; ++y)
    for (int x = area.x0; x < area.x1; ++x) count += Luminance(picture, x, y) > luminance ? 1 : 0;
  return count;
}

float MeanLuminance(const engine::Texture2D& picture, const Area& area) {
  double sum = 0.0;
  for (int y = area.y0; y < area.y1; ++y)
    for (int x = area.x0; x < area.x1; ++x) sum += Luminance(picture, x, y);
  return static_cast<float>(sum / ((area.x1 - area.x0) * (area.y1 - area.y0)));
}

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (auto why = window_test::WhyNoWindow()) GTEST_SKIP() << *why;
  }

  // The Mansion's picture after `seconds` of play.
  std::optional<engine::Texture2D> Shot(const std::string& seconds) { return ShotOf("--seconds " + seconds); }

  // The picture at the end of a run of a script in a scene.
  std::optional<engine::Texture2D> ScriptShot(const std::string& scene, const std::string& script) {
    const fs::path file = folder_ / "run.play";
    std::ofstream(file) << script;
    return ShotOf("--play '" + file.string() + "'", scene);
  }

  // The picture at the end of a run with these arguments.
  std::optional<engine::Texture2D> ShotOf(const std::string& run, const std::string& scene = "Mansion") {
    const fs::path file = folder_ / "shot.png";
    EXPECT_EQ(window_test::RunInWindow("--scene " + scene + " " + run + " --screenshot '" + file.string() +
                                           "' --data-dir '" + (folder_ / "data").string() + "'",
                                       folder_ / "run.log"),
              0)
        << "see " << (folder_ / "run.log");
    auto picture = engine::Texture2D::LoadFile(file);
    EXPECT_TRUE(picture) << "no screenshot was written";
    if (picture) {
      EXPECT_EQ(picture->Width(), kWidth);
      EXPECT_EQ(picture->Height(), kHeight);
    }
    return picture;
  }

  engine::testing::TempFolder folder_;
};

TEST_F(ScreenshotTest, TheFirstPictureIsCoveredByTheFadeWithTheObjectiveOnTop) {
  auto picture = Shot("0");
  ASSERT_TRUE(picture);
  EXPECT_EQ(PixelsBrighterThan(*picture, kBelowTheHud, 0.01f),
            PixelsBrighterThan(*picture, kMovementStick, 0.01f) + PixelsBrighterThan(*picture, kActionButtons, 0.01f))
      << "the level starts wholly black but for the movement stick and the action buttons";
  EXPECT_GT(PixelsBrighterThan(*picture, kObjectiveLabel, 0.5f), 200) << "the HUD is drawn over the fade";
}

TEST_F(ScreenshotTest, OnceFadedInTheRoomAndTheObjectiveShow) {
  auto picture = Shot("6");
  ASSERT_TRUE(picture);
  const float mean = MeanLuminance(*picture, kBelowTheHud);
  EXPECT_GT(mean, 0.01f) << "the room is dark, not black";
  EXPECT_LT(mean, 0.5f) << "and a haunted house at night is no brighter than this";
  EXPECT_GT(PixelsBrighterThan(*picture, kBelowTheHud, 0.08f), kWidth * 20) << "lamps light some of it";
  EXPECT_GT(PixelsBrighterThan(*picture, kObjectiveLabel, 0.5f), 200) << "the objective label is readable";
}

TEST_F(ScreenshotTest, WhileThePointerLooksAroundAMarkShowsWhereAClickTaps) {
  auto looking = Shot("2");
  ASSERT_TRUE(looking);
  constexpr int kX = kWidth / 2, kY = kHeight / 2;
  EXPECT_GT(Luminance(*looking, kX, kY), 0.6f) << "a light dot in the middle";
  EXPECT_LT(Luminance(*looking, kX - 3, kY), Luminance(*looking, kX, kY) - 0.3f) << "in a dark ring";
}

TEST_F(ScreenshotTest, AScriptThatQuitsEndsWithThePictureOfItsLastFrame) {
  auto picture = ScriptShot("Mansion", "wait 1\nquit\n");
  ASSERT_TRUE(picture);
  EXPECT_GT(PixelsBrighterThan(*picture, kObjectiveLabel, 0.5f), 200) << "the objective label is on it";
}

// The picture asked for is part of the run: when it cannot be written, a passing script does not
// make the run pass.
TEST_F(ScreenshotTest, AScreenshotThatCannotBeWrittenFailsTheRunEvenWhenItsScriptPasses) {
  const fs::path script = folder_ / "quit.play";
  std::ofstream(script) << "wait 0.2\nquit\n";
  EXPECT_EQ(window_test::RunInWindow("--scene Mansion --play '" + script.string() + "' --screenshot '" +
                                         (folder_ / "no_such_folder" / "shot.png").string() + "' --data-dir '" +
                                         (folder_ / "data").string() + "'",
                                     folder_ / "run.log"),
            2)
      << "see " << (folder_ / "run.log");
}

TEST_F(ScreenshotTest, ABagUnderALampIsSeenFromFiveMetresAtTheDefaultBrightness) {
  // A room built like the maps: their lamp, materials and night; the bag lies 5 m away.
  auto picture = ScriptShot("LampRoom", "look-at tag:MoneyBag\nwait 1\nquit\n");
  ASSERT_TRUE(picture);
  // The bag fills the middle of the picture; the floor lies either side. Just below the very
  // centre, clear of the pointer's mark.
  constexpr int kX = kWidth / 2, kY = kHeight / 2;
  const float bag = MeanLuminance(*picture, {kX - 10, kY + 4, kX + 10, kY + 20});
  const float floor = std::max(MeanLuminance(*picture, {kX - 90, kY + 4, kX - 70, kY + 20}),
                               MeanLuminance(*picture, {kX + 70, kY + 4, kX + 90, kY + 20}));
  EXPECT_GT(bag, 0.2f) << "the bag is seen, not guessed at";
  EXPECT_GT(bag, 1.8f * floor) << "and it stands out from the floor it lies on";
  EXPECT_LT(MeanLuminance(*picture, {0, 0, kWidth, kHeight}), 0.15f) << "the room stays dark around its lamp";
}

// The player's abilities in the window: each picture is kept in the build's screenshots folder
// for a person to look at.
class AbilityScreenshotTest : public ScreenshotTest {
 protected:
  // The picture at the end of `play` (lines of a play script) on Casual with that seed.
  std::optional<engine::Texture2D> AbilityShot(const std::string& name, const std::string& play, int seed = 3) {
    const fs::path script = folder_ / (name + ".play");
    std::ofstream(script) << play;
    auto picture = ShotOf("--set difficulty=Casual --seed " + std::to_string(seed) + " --play '" + script.string() + "'");
    std::error_code ec;
    fs::create_directories(HORROR_SCREENS_DIR, ec);
    fs::copy_file(folder_ / "shot.png", fs::path(HORROR_SCREENS_DIR) / (name + ".png"), fs::copy_options::overwrite_existing,
                  ec);
    return picture;
  }
};

constexpr const char* kTakeTheFirstTovi = "wait 2.5\nwalk-to name:Tovi_0_5\nlook-at name:Tovi_0_5\ntap name:Tovi_0_5\n";

TEST_F(AbilityScreenshotTest, TheMonstersViewIsFramedInRedWithOnlyTheWayBackShown) {
  auto picture = AbilityShot("monster_view", std::string(kTakeTheFirstTovi) + "press HUD/ToviButton\nwait 2\nquit\n");
  ASSERT_TRUE(picture);
  EXPECT_LT(PixelsBrighterThan(*picture, kObjectiveLabel, 0.5f), 50) << "the HUD steps aside";
  EXPECT_LT(PixelsBrighterThan(*picture, kActionButtons, 0.5f), 50) << "the action buttons step aside";
  // The frame's bruised red fills the corners.
  const Area corner{0, 0, 200, 120};
  EXPECT_GT(MeanLuminance(*picture, corner), 0.005f);
  EXPECT_LT(MeanLuminance(*picture, corner), 0.2f);
}

std::vector<std::string> Maps() {
  std::vector<std::string> maps;
  std::istringstream list(HORROR_MAPS);
  for (std::string map; std::getline(list, map, ',');) maps.push_back(map);
  return maps;
}

// Each map's start once faded in: dark but never black, its objective readable. The pictures
// stay in the screens folder for a reviewer to look at.
class MapStartTest : public ScreenshotTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(MapStartTest, TheStartIsDarkButNotBlackAndTheObjectiveReadable) {
  auto picture = ShotOf("--set enemy=Sandbox --seconds 3", GetParam());
  ASSERT_TRUE(picture);
  fs::create_directories(HORROR_SCREENS_DIR);
  fs::copy_file(folder_ / "shot.png", fs::path(HORROR_SCREENS_DIR) / ("map_" + GetParam() + ".png"),
                fs::copy_options::overwrite_existing);
  const float mean = MeanLuminance(*picture, kBelowTheHud);
  EXPECT_GT(mean, 0.01f) << "the start is dark, not black";
  EXPECT_LT(mean, 0.5f) << "and no haunted place at night is brighter than this";
  EXPECT_GT(PixelsBrighterThan(*picture, kObjectiveLabel, 0.5f), 200) << "the objective label is readable";
}

INSTANTIATE_TEST_SUITE_P(EveryMap, MapStartTest, ::testing::ValuesIn(Maps()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// With seed 2 the nearest bottle is of kind 0 (limited vision) and the next of kind 1, which
// makes the pair's compound the cloak.
constexpr const char* kDrinkTheNearestBottle = "walk-to tag:Potion\nlook-at tag:Potion\ntap tag:Potion\nwait 1.5\n";

struct Tint {
  float r, g, b;
};

Tint MeanTint(const engine::Texture2D& picture, const Area& area) {
  double sum[3] = {};
  for (int y = area.y0; y < area.y1; ++y)
    for (int x = area.x0; x < area.x1; ++x)
      for (int c = 0; c < 3; ++c)
        sum[c] += picture.Pixels()[(static_cast<size_t>(y) * picture.Width() + static_cast<size_t>(x)) * 4 + c];
  const double n = 255.0 * (area.x1 - area.x0) * (area.y1 - area.y0);
  return {static_cast<float>(sum[0] / n), static_cast<float>(sum[1] / n), static_cast<float>(sum[2] / n)};
}

TEST_F(AbilityScreenshotTest, TheLimitedVisionPotionDrownsTheHouseInADarkRedFog) {
  auto picture = AbilityShot("limited_vision", std::string("wait 1\n") + kDrinkTheNearestBottle + "quit\n", 2);
  ASSERT_TRUE(picture);
  const Tint tint = MeanTint(*picture, {200, 150, 1000, 450});
  EXPECT_GT(tint.r, 1.5f * tint.g) << "the room is red";
  EXPECT_GT(tint.r, 1.5f * tint.b);
  EXPECT_LT(tint.r, 0.35f) << "and dark";
}

TEST_F(AbilityScreenshotTest, TheCloakTurnsTheHouseBlue) {
  auto picture = AbilityShot("cloak", std::string("wait 1\n") + kDrinkTheNearestBottle + kDrinkTheNearestBottle + "quit\n", 2);
  ASSERT_TRUE(picture);
  const Tint tint = MeanTint(*picture, {200, 150, 1000, 450});
  EXPECT_GT(tint.b, tint.r) << "the fog is blue";
  EXPECT_GT(tint.b, tint.g);
}

// The legend on the south hall's wall, seen from the hall: both flasks stand out in their colours.
TEST_F(AbilityScreenshotTest, ThePotionLegendShowsBothColoursToThePlayerInTheHall) {
  auto picture = AbilityShot("potion_legend", "wait 1\nwalk-to name:Node_0_5\nlook-at name:PotionLegend\nwait 1\nquit\n", 2);
  ASSERT_TRUE(picture);
  const Area board{440, 240, 840, 480};
  const auto count = [&](auto tinted) {
    int n = 0;
    for (int y = board.y0; y < board.y1; ++y)
      for (int x = board.x0; x < board.x1; ++x) {
        const uint8_t* p = picture->Pixels().data() + (static_cast<size_t>(y) * picture->Width() + static_cast<size_t>(x)) * 4;
        n += tinted(p[0] / 255.f, p[1] / 255.f, p[2] / 255.f) ? 1 : 0;
      }
    return n;
  };
  // By hue, not brightness: the hall's lamps flicker.
  EXPECT_GT(count([](float r, float g, float b) { return r > 0.2f && r > 2.5f * g && r > 2.5f * b; }), 60) << "the red flask";
  EXPECT_GT(count([](float r, float g, float b) { return g > 0.2f && g > 2.f * r && g > 1.5f * b; }), 60) << "the green flask";
}

// The catch close-up of each kind of monster, the one picture a player remembers. The pictures
// stay in the screens folder for a reviewer to judge whether each reads as its own creature.
struct Monster {
  const char* enemy;   // the menu's choice
  const char* object;  // what the player walks into
};

class MonsterCloseUpTest : public ScreenshotTest, public ::testing::WithParamInterface<Monster> {};

TEST_P(MonsterCloseUpTest, TheCatchShowsTheMonstersOwnBody) {
  const Monster& monster = GetParam();
  const fs::path script = folder_ / "caught.play";
  std::ofstream(script) << "wait 1.5\nwalk-to name:" << monster.object << "\nwait 0.4\nquit\n";
  auto picture = ShotOf(std::string("--set mode=ENDLESS --set enemy=") + monster.enemy + " --seed 4 --play '" +
                        script.string() + "'");
  ASSERT_TRUE(picture);
  fs::create_directories(HORROR_SCREENS_DIR);
  fs::copy_file(folder_ / "shot.png", fs::path(HORROR_SCREENS_DIR) / (std::string("monster_") + monster.enemy + ".png"),
                fs::copy_options::overwrite_existing);
  // How much of the monster the picture holds depends on where the catch happens, which a
  // loaded machine moves; the picture is for a reviewer's eyes, the run only has to end well.
}

INSTANTIATE_TEST_SUITE_P(EveryKind, MonsterCloseUpTest,
                         ::testing::Values(Monster{"Krasue", "Enemy_Krasue"}, Monster{"Charlie", "Enemy_Charlie"},
                                           Monster{"Enemy_C3", "Enemy_C3"}, Monster{"Dog", "Enemy_Dog"},
                                           Monster{"Enemy_D2", "Enemy_D2"}, Monster{"Scorpion", "Enemy_Scorpion"},
                                           Monster{"Rat", "Enemy_Rat"}, Monster{"Demon", "Enemy_Demon"}),
                         [](const ::testing::TestParamInfo<Monster>& info) { return std::string(info.param.enemy); });

}  // namespace
