// The level's HUD and what a match shows, in a real window under Xvfb: the feedback label, the
// endless counter, the rim around a bag within reach on Casual, and blood on the view after a
// catch. The pictures stay in the build folder for a reviewer to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/render/Texture2D.h"
#include "tests/support/TempFolder.h"
#include "tests/window/WindowRun.h"

namespace {

namespace fs = std::filesystem;

struct Area {
  int x0, y0, x1, y1;  // pixels from the top left, end excluded
};

struct Rgb {
  float r, g, b;
};

// Where the HUD puts them at 1280 by 720.
constexpr Area kFeedbackLabel{240, 96, 1040, 148};
constexpr Area kEndlessCounter{28, 28, 328, 72};
constexpr Area kNearTheCentre{340, 120, 940, 600};
constexpr Area kLeftOfTheView{40, 80, 500, 560};  // where the first splash lands

Rgb At(const engine::Texture2D& picture, int x, int y) {
  const uint8_t* p = &picture.Pixels()[(static_cast<size_t>(y) * picture.Width() + static_cast<size_t>(x)) * 4];
  return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f};
}

template <class Test>
int PixelsWhere(const engine::Texture2D& picture, const Area& area, Test test) {
  int count = 0;
  for (int y = area.y0; y < area.y1; ++y)
    for (int x = area.x0; x < area.x1; ++x) count += test(At(picture, x, y)) ? 1 : 0;
  return count;
}

bool Bright(Rgb c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b > 0.5f; }
// The rim's gold told by its hue, not its brightness: a fade-in still under way on a loaded
// machine dims it. The lamps give the wood a redder brown (green under 0.6 of red).
bool Gold(Rgb c) { return c.r > 0.25f && c.g > 0.72f * c.r && c.b < 0.6f * c.g; }
// Blood: red with next to no green or blue.
bool Blood(Rgb c) { return c.r > 0.1f && c.g < 0.35f * c.r && c.b < 0.35f * c.r; }

class HudWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (auto why = window_test::WhyNoWindow()) GTEST_SKIP() << *why;
  }

  // The Mansion's last picture after a play script; it is kept as NAME.png for review.
  std::optional<engine::Texture2D> Play(const std::string& name, const std::string& settings, const std::string& script) {
    const fs::path play = folder_.Path() / (name + ".play");
    std::ofstream(play) << "expect-scene Mansion\n" << script << "quit\n";
    fs::create_directories(HORROR_SCREENS_DIR);
    const fs::path shot = fs::path(HORROR_SCREENS_DIR) / (name + ".png");
    const fs::path log = folder_.Path() / "run.log";
    const int code = window_test::RunInWindow("--scene Mansion --seed 2 " + settings + " --play '" + play.string() +
                                                  "' --screenshot '" + shot.string() + "' --data-dir '" +
                                                  (folder_.Path() / "data").string() + "'",
                                              log);
    EXPECT_EQ(code, 0) << engine::testing::ReadFile(log);
    auto picture = engine::Texture2D::LoadFile(shot);
    EXPECT_TRUE(picture) << "no screenshot was written";
    return picture;
  }

  engine::testing::TempFolder folder_;
};

constexpr const char* kToTheFirstBag = "walk-to tag:MoneyBag\nlook-at tag:MoneyBag\n";

TEST_F(HudWindowTest, TheFeedbackLabelSaysWhyTheDoorStaysShut) {
  auto picture = Play("hud_feedback", "--set difficulty=Casual",
                      "walk-to name:ExitDoor\nlook-at name:ExitDoor\ntap name:ExitDoor\nwait 0.5\n");
  ASSERT_TRUE(picture);
  EXPECT_GT(PixelsWhere(*picture, kFeedbackLabel, Bright), 300) << "the door's words are readable";
}

TEST_F(HudWindowTest, TheEndlessCounterShowsOnlyInTheEndlessMode) {
  for (const char* mode : {"ENDLESS", "STANDARD"}) {
    SCOPED_TRACE(mode);
    auto picture = Play(std::string("hud_counter_") + mode, std::string("--set mode=") + mode, "wait 0.5\n");
    ASSERT_TRUE(picture);
    const int lit = PixelsWhere(*picture, kEndlessCounter, Bright);
    if (std::string(mode) == "ENDLESS") {
      EXPECT_GT(lit, 200) << "the count is readable";
    } else {
      EXPECT_EQ(lit, 0) << "no count without the endless mode";
    }
  }
}

TEST_F(HudWindowTest, OnCasualABagWithinReachIsOutlined) {
  int rim[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    const char* difficulty = i == 0 ? "Casual" : "Normal";
    SCOPED_TRACE(difficulty);
    auto picture = Play(std::string("hud_outline_") + difficulty, std::string("--set difficulty=") + difficulty,
                        "wait 3\n" + std::string(kToTheFirstBag) + "wait 1\n");  // past the fade-in
    ASSERT_TRUE(picture);
    rim[i] = PixelsWhere(*picture, kNearTheCentre, Gold);
  }
  EXPECT_GT(rim[0], 800) << "a rim around the bag on Casual";
  EXPECT_LT(rim[1], 100) << "none on Normal";
}

TEST_F(HudWindowTest, ACatchSplashesBloodOnTheView) {
  std::string script;
  for (int bag = 0; bag < 3; ++bag) script += std::string(kToTheFirstBag) + "tap tag:MoneyBag\n";
  // Straight at the woken monster: the walk ends where the catch takes the player.
  script += "walk-to name:Enemy_Krasue\nwait 0.8\n";
  auto picture = Play("hud_blood", "--set difficulty=Normal", script);
  ASSERT_TRUE(picture);
  EXPECT_GT(PixelsWhere(*picture, kLeftOfTheView, Blood), 8000) << "blood over the left of the view";
}

}  // namespace
