// The level music and the match timer: the track of the map at the slider's volume, the volume
// kept in its save file, the music muted while paused, and the time as the results read it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/added/AllLevel.h"
#include "game/common/GameSession.h"
#include "game/common/Messenger.h"
#include "game/match/PauseManager.h"
#include "game/match/Score.h"
#include "tests/game/added/AddedTest.h"

namespace added_test {
namespace {

class AllLevelTest : public AddedTest {
 protected:
  struct Rig {
    AllLevel* level = nullptr;
    engine::AudioSource* music = nullptr;
    engine::Slider* slider = nullptr;
    PauseManager* pause = nullptr;
  };

  // A level as the Mansion holds it: the pause menu with the music slider at its scene value,
  // the music object switched off until the level turns it on, and one track a map ("track1"
  // to "track25"). Nothing has run a frame yet.
  Rig MakeLevel(float sliderValue = 0.3f, bool prison = false) {
    LoadLevel();
    Rig l;
    auto& menu = engine::GameObject::Create("PauseMenu");
    menu.AddComponent<engine::Canvas>().SetEnabled(false);
    auto& sliderObject = engine::GameObject::Create("MusicVolume");
    sliderObject.GetTransform().SetParent(&menu.GetTransform(), false);
    l.slider = &sliderObject.AddComponent<engine::Slider>();
    l.slider->SetValue(sliderValue);
    l.pause = &engine::GameObject::Create("PauseManager").AddComponent<PauseManager>();
    l.pause->pauseMenu = menu.GetComponent<engine::Canvas>();

    auto& music = engine::GameObject::Create(AllLevel::kMusicObject);
    l.music = &music.AddComponent<engine::AudioSource>();
    l.music->SetEnabled(false);
    l.music->loop = true;
    l.music->clip = Clip("scene clip");

    l.level = &engine::GameObject::Create("AllLevel").AddComponent<AllLevel>();
    l.level->gg = l.slider;
    l.level->prison = prison;
    for (int map = 1; map <= 25; ++map) l.level->allaudio.push_back(Clip("track" + std::to_string(map)));
    return l;
  }

  // Leaves the level, as the game does for the results or the menu.
  void LeaveLevel() {
    ASSERT_TRUE(Rt().Scenes().LoadNow("Menu"));
    Frames(1);
  }
};

TEST_F(AllLevelTest, PlaysTheTrackOfTheMapReallyPlayedHalfASecondInAtTheSlidersVolume) {
  struct Case {
    Level level;
    bool prison;
    const char* track;
    const char* number;
  };
  const std::vector<Case> cases = {
      {Level::Mansion, false, "track1", "1"},
      {Level::HOSPITALv2, false, "track2", "2"},
      {Level::Hospital, false, "track6", "6"},
      {Level::MonsterCastle, false, "track10", "10"},
      {Level::SkullsVillage, false, "track15", "15"},
      {Level::Map1, false, "track16", "16"},
      {Level::Map10, false, "track25", "25"},
      // The prison's scene plays the sixteenth track, whatever map number the run holds.
      {Level::Mansion, true, "track16", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.track + std::string(c.prison ? " (prison)" : ""));
    ResetGameState();
    GameSession::level2 = static_cast<Level2>(c.level);
    // The level's set-up plays many maps by the Hospital's rules; the music is still the map's.
    GameSession::level = Level::Hospital;
    Rig l = MakeLevel(0.6f, c.prison);
    Frames(1);
    EXPECT_EQ(AllLevel::lvlvl, c.number);
    EXPECT_FALSE(Voice(c.track)) << "the music waits for half a second";
    Seconds(0.55);
    auto voice = Voice(c.track);
    ASSERT_TRUE(voice);
    EXPECT_FLOAT_EQ(voice->mix.gain, 0.6f);
    EXPECT_EQ(Voices().size(), 1u) << "the scene's own clip is replaced, not played beside";

    l.slider->SetValue(0.25f);
    Frames(1);
    EXPECT_FLOAT_EQ(Voice(c.track)->mix.gain, 0.25f) << "the slider is read every frame";
    LeaveLevel();
    std::filesystem::remove(SaveFile(AllLevel::kSaveFile));  // so the next case starts at its scene value
  }
}

// The map really played decides the music: the Metro after the Mansion plays the Metro's own
// clip, though the results still read the Mansion's number.
TEST_F(AllLevelTest, AMapWithoutANumberPlaysItsOwnClipAndKeepsTheLastNumber) {
  GameSession::level2 = Level2::Mansion;
  MakeLevel();
  Seconds(0.6);
  LeaveLevel();

  GameSession::level2 = Level2::Metro;
  MakeLevel();
  Seconds(0.6);
  EXPECT_EQ(AllLevel::lvlvl, "1");
  EXPECT_TRUE(Voice("scene clip"));
  EXPECT_FALSE(Voice("track1"));

  // A run that has played no numbered map has no track to pick: the scene's clip plays.
  ResetGameState();
  LeaveLevel();
  GameSession::level2 = Level2::OpenW;
  MakeLevel();
  Seconds(0.6);
  EXPECT_EQ(AllLevel::lvlvl, "");
  EXPECT_TRUE(Voice("scene clip"));
}

TEST_F(AllLevelTest, AMissingTrackLeavesTheScenesClipAndIsReportedOnce) {
  engine::testing::LogCapture log;
  GameSession::level2 = Level2::Map10;
  Rig l = MakeLevel();
  l.level->allaudio.resize(3);
  Seconds(1.0);
  EXPECT_TRUE(Voice("scene clip"));
  EXPECT_EQ(log.Count("no track 25 is set"), 1);
}

TEST_F(AllLevelTest, TheMusicIsMutedWhilePausedAndTheTimerStandsStill) {
  Rig l = MakeLevel(0.5f);
  Seconds(1.2);  // past the level's first second, when nothing stays paused
  const float before = AllLevel::timer;

  l.pause->PauseOn(false);
  Frames(1);
  EXPECT_TRUE(l.music->mute);
  EXPECT_FLOAT_EQ(Voice("track1")->mix.gain, 0.f);
  Frames(30);
  EXPECT_NEAR(AllLevel::timer, before, 2 * kStep) << "paused time is no match time";

  l.pause->PauseOff();
  Frames(2);
  EXPECT_FALSE(l.music->mute);
  EXPECT_FLOAT_EQ(Voice("track1")->mix.gain, 0.5f);
}

TEST_F(AllLevelTest, TheVolumeIsKeptAcrossRunsInItsSaveFile) {
  Rig first = MakeLevel(0.3f);
  Frames(1);
  EXPECT_FALSE(engine::SaveFiles::Exists(AllLevel::kSaveFile));
  first.slider->SetValue(0.8f);
  LeaveLevel();
  EXPECT_EQ(engine::SaveFiles::Load<float>(AllLevel::kSaveFile, {}), std::vector<float>{0.8f});

  // The next run's scene says 0.3 again; the saved choice wins.
  Rig second = MakeLevel(0.3f);
  Seconds(0.6);
  EXPECT_FLOAT_EQ(second.slider->Value(), 0.8f);
  EXPECT_FLOAT_EQ(Voice("track1")->mix.gain, 0.8f);
}

TEST_F(AllLevelTest, ALevelLeftBeforeItsFirstFrameKeepsTheSavedVolume) {
  ASSERT_TRUE(engine::SaveFiles::Save<float>(AllLevel::kSaveFile, {0.9f}));
  MakeLevel(0.3f);
  LeaveLevel();
  EXPECT_EQ(engine::SaveFiles::Load<float>(AllLevel::kSaveFile, {}), std::vector<float>{0.9f});
}

TEST_F(AllLevelTest, ABadSaveFileLeavesTheSlidersSceneValueAndSays) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> write;
  };
  const std::vector<Case> cases = {
      {"garbage", [](const auto& file) { engine::testing::WriteFile(file, "not a saved list at all"); }},
      {"empty", [](const auto& file) { engine::testing::WriteFile(file, ""); }},
      {"a volume above 1", [](const auto&) { engine::SaveFiles::Save<float>(AllLevel::kSaveFile, {7.5f}); }},
      {"not a number",
       [](const auto&) {
         engine::SaveFiles::Save<float>(AllLevel::kSaveFile, {std::numeric_limits<float>::quiet_NaN()});
       }},
      {"two values", [](const auto&) { engine::SaveFiles::Save<float>(AllLevel::kSaveFile, {0.5f, 0.6f}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::LogCapture log;
    c.write(SaveFile(AllLevel::kSaveFile));
    Rig l = MakeLevel(0.4f);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(l.slider->Value(), 0.4f);
    EXPECT_FLOAT_EQ(Voice("track1")->mix.gain, 0.4f);
    EXPECT_GE(log.Count(AllLevel::kSaveFile + 1), 1) << "the file is named in a log line";
    LeaveLevel();
    EXPECT_EQ(engine::SaveFiles::Load<float>(AllLevel::kSaveFile, {}), std::vector<float>{0.4f})
        << "the next save is a good file again";
  }
}

TEST_F(AllLevelTest, WithoutTheSliderOrTheMusicObjectTheLevelRunsAndSays) {
  engine::testing::LogCapture log;
  ASSERT_TRUE(engine::SaveFiles::Save<float>(AllLevel::kSaveFile, {0.7f}));
  Rig l = MakeLevel();
  l.level->gg = nullptr;
  Seconds(0.6);
  EXPECT_FLOAT_EQ(Voice("track1")->mix.gain, 0.7f) << "the saved volume stands in for the slider";
  EXPECT_EQ(log.Count("no music slider"), 1);

  LeaveLevel();
  LoadLevel();
  auto& level = engine::GameObject::Create("AllLevel").AddComponent<AllLevel>();
  (void)level;
  Seconds(1.0);
  EXPECT_GT(AllLevel::timer, 0.9f) << "the timer counts without music";
  EXPECT_EQ(log.Count("no object named \"MainMusic\""), 1);
}

TEST_F(AllLevelTest, TheTimerCountsTheMatchFromZeroAtEveryStart) {
  AllLevel::timer = 500.f;  // left from the match before
  MakeLevel();
  Seconds(2.0);
  EXPECT_NEAR(AllLevel::timer, 2.f, 2 * kStep);
  EXPECT_EQ(AllLevel::time1, "00");
  EXPECT_EQ(AllLevel::time2, "02");
}

// The escape's time is the one the exit took; the fade and the scene change after it are not
// the match's.
TEST_F(AllLevelTest, TheTimerStopsAtTheEscapesTime) {
  MakeLevel();
  Seconds(26.7);
  GameSession::gameDuration = 26.f;  // as the exit takes it
  Messenger::Post(Messages::WIN);
  Seconds(4.0);
  EXPECT_FLOAT_EQ(AllLevel::timer, 26.f);
  EXPECT_EQ(AllLevel::time1 + ":" + AllLevel::time2, "00:26");
}

TEST(AllLevelFormat, MinutesAndSecondsAreRoundedToTwoDigits) {
  struct Case {
    float seconds;
    const char* minutes;
    const char* secondsText;
  };
  const std::vector<Case> cases = {
      {0.f, "00", "00"},      {125.4f, "02", "05"},   {59.6f, "00", "60"},  // rounding reads "60"
      {60.f, "01", "00"},     {754.2f, "12", "34"},   {3725.f, "62", "05"},  // minutes go past an hour
      {6000.5f, "100", "01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(AllLevel::MinutesText(c.seconds), c.minutes);
    EXPECT_EQ(AllLevel::SecondsText(c.seconds), c.secondsText);
  }
}

TEST_F(AllLevelTest, TheWinScreenGetsTheMonstersPictureNumberAsTheLevelStarts) {
  struct Case {
    Enemy enemy;
    int picture;
  };
  const std::vector<Case> cases = {
      {Enemy::Witch, 1},    {Enemy::Tovi, 10},  {Enemy::Krasue, 11},    {Enemy::Dog, 12},
      {Enemy::Charlie, 13}, {Enemy::Sandbox, 14}, {Enemy::Double, 15},  {Enemy::lady, 16},
      {Enemy::Enemy_D1, 21}, {Enemy::Enemy_C7, 37},
      // Custom leaves the number of the match before.
      {Enemy::Custom, 37},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.enemy));
    GameSession::enemy = c.enemy;
    MakeLevel();
    Frames(1);
    EXPECT_EQ(Score::ffenemy, c.picture);
  }
}

TEST(AllLevelMaps, EveryLevelHasItsNumberOrNone) {
  const std::vector<std::pair<Level, std::optional<int>>> cases = {
      {Level::Mansion, 1},  {Level::HOSPITALv2, 2}, {Level::FOREST, 3},          {Level::Factory, 4},
      {Level::Schoolv2, 5}, {Level::Hospital, 6},   {Level::garge, 7},           {Level::MonsterHospital, 8},
      {Level::DesertedForest, 9}, {Level::MonsterCastle, 10}, {Level::OldVillage, 11}, {Level::oldcity, 12},
      {Level::MilitaryDistrict, 13}, {Level::TheNewHospital, 14}, {Level::SkullsVillage, 15}, {Level::Map1, 16},
      {Level::Map5, 20}, {Level::Map10, 25}, {Level::Metro, std::nullopt}, {Level::School, std::nullopt},
      {Level::Prison, std::nullopt}, {Level::OpenW, std::nullopt}, {static_cast<Level>(99), std::nullopt},
  };
  for (const auto& [level, number] : cases) EXPECT_EQ(AllLevel::MapNumber(level), number) << static_cast<int>(level);
}

}  // namespace
}  // namespace added_test
