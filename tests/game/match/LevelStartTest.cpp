/*
 * Starts levels built in code from chosen preferences and session values, then checks what the
 * first frames make of them. A typical test writes PlayerPrefs and GameSession, loads a scene,
 * creates the player and a GameSettings object, and runs frames. It then reads the result from the
 * session, the audio groups, the player's input or the analytics log. Because preferences and
 * session values are static and outlive a level, the table tests set them again for each row
 * before loading.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "MatchTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/common/GameSession.h"
#include "game/match/GameManager.h"
#include "game/match/GameSettings.h"
#include "game/match/HalloweenManager.h"
#include "game/match/HideForHospital.h"
#include "game/match/MobileOnly.h"
#include "game/match/MouseManager.h"
#include "game/match/PCOnly.h"
#include "game/match/PlatformDependentActivation.h"
#include "game/match/ScreenFadeControl.h"
#include "game/match/ScreenFader.h"

namespace match_test {
namespace {

class LevelStartTest : public MatchTest {
 protected:
  // A level with the player and its start settings; they apply with the first frame.
  void StartLevel(const char* name = "Mansion") {
    // The order matters: the scene comes first because the objects are created in it, and the
    // player exists before GameSettings gets its first frame, so the settings can find its input.
    LoadLevel(name);
    rig_ = MakePlayer();
    engine::GameObject::Create("GameSettings").AddComponent<GameSettings>();
    Frames(1);
  }

  // Points at the objects of the level started last. After another load, fill it again before
  // using it.
  PlayerRig rig_;
};

TEST_F(LevelStartTest, ALevelStartsWithFreshMatchValuesAndFadesInFromBlack) {
  // Each value differs from the one expected after the start, so a reset that was left out would
  // show.
  GameSession::wasChased = true;
  GameSession::tovisUsed = true;
  GameSession::levelWon = true;
  GameSession::gameDuration = 95.f;
  GameSession::tovisCollected = 4;
  StartLevel();
  EXPECT_FALSE(GameSession::wasChased);
  EXPECT_FALSE(GameSession::tovisUsed);
  EXPECT_FALSE(GameSession::levelWon);
  EXPECT_EQ(GameSession::gameDuration, 0.f);
  EXPECT_EQ(GameSession::tovisCollected, 0);
  EXPECT_TRUE(MouseManager::Instance()->IsMouseLocked());

  Frames(1);  // the fader, made by the start settings, takes the request on its first frame
  ScreenFader& fader = *ScreenFader::Instance();
  EXPECT_TRUE(fader.lastFadeIn);
  // Exactly one control is expected, so a start that requested the fade twice would fail here. The
  // assertion also stops the test before the material is read.
  ASSERT_EQ(rig_.camera->GetGameObject().GetComponents<ScreenFadeControl>().size(), 1u);
  EXPECT_GT(fader.fadeMaterial->GetColor().a, 0.9f) << "still nearly black after one frame";
}

TEST_F(LevelStartTest, TheStoredMusicVolumeHoldsFromTheFirstLevelOfARun) {
  struct Case {
    const char* name;
    std::optional<float> stored;   // under "musicVolume"
    std::optional<float> session;  // GameSession.musicVolume when the level starts
    float applied;
  };
  // A stored value beats the session's, as 0.8 over 0.3 shows, and with neither present the volume
  // is 0.3. The stored -20 is still used rather than skipped, but it ends at the lower limit 0,
  // not at the session's 0.3.
  const std::vector<Case> cases = {
      {"first run: nothing stored", std::nullopt, 0.3f, 0.3f},
      {"first level of a run: the stored choice", 0.8f, 0.3f, 0.8f},
      {"nothing stored and no cache", std::nullopt, std::nullopt, 0.3f},
      {"a mixer level stored under the same key", -20.f, 0.3f, 0.f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the 0.8 stored by the second row would still be there for the third, which
    // expects nothing stored.
    engine::PlayerPrefs::DeleteAll();
    if (c.stored) engine::PlayerPrefs::SetFloat("musicVolume", *c.stored);
    GameSession::musicVolume = c.session;
    StartLevel();
    EXPECT_FLOAT_EQ(engine::Audio::Groups().MasterVolume(), c.applied);
    EXPECT_FLOAT_EQ(engine::Audio::Groups().PlaylistVolume(), c.applied);
    EXPECT_EQ(GameSession::musicVolume, c.applied) << "the run's record agrees with what plays";
  }
}

TEST_F(LevelStartTest, TheLookSensitivityArrivesHalfASecondIntoTheLevel) {
  struct Case {
    const char* name;
    std::optional<float> stored;   // under "sensitivity"
    std::optional<float> session;  // set in the options earlier in this run
    float applied;
  };
  // Here the session beats the store, the reverse of the music volume: with 2.5 stored and 7
  // chosen in this run, 7 applies. With neither, the result is 5.
  const std::vector<Case> cases = {
      {"never chosen", std::nullopt, std::nullopt, 5.f},
      {"stored in an earlier run", 2.5f, std::nullopt, 2.5f},
      {"chosen in this run", 2.5f, 7.f, 7.f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::PlayerPrefs::DeleteAll();
    if (c.stored) engine::PlayerPrefs::SetFloat("sensitivity", *c.stored);
    GameSession::sensitivity = c.session;
    // StartLevel is not used because the sensitivities must be changed between making the player
    // and the first frame of the settings. The starting 1 matches no expected result, so the
    // moment of arrival can be seen.
    LoadLevel();
    rig_ = MakePlayer();
    rig_.input->lookSensitivityX = rig_.input->lookSensitivityY = 1.f;
    engine::GameObject::Create("GameSettings").AddComponent<GameSettings>();
    // The two waits bracket the half second: at 0.4 the input still holds 1, and at 0.4 + 0.15 =
    // 0.55 the chosen value has arrived.
    Seconds(0.4);
    EXPECT_EQ(rig_.input->lookSensitivityX, 1.f);
    Seconds(0.15);
    EXPECT_EQ(rig_.input->lookSensitivityX, c.applied);
    EXPECT_EQ(rig_.input->lookSensitivityY, c.applied);
    EXPECT_EQ(rig_.input->DefaultSensitivityX(), c.applied) << "taken as the controller's default";
    EXPECT_EQ(GameSession::sensitivity, c.applied);
  }
}

TEST_F(LevelStartTest, EachLevelStartCountsOnePlayAndSendsTheStartEvent) {
  // The count continues from the stored number, so two starts turn 7 into 8 and then 9, and each
  // event carries the number of its own start.
  engine::PlayerPrefs::SetInt("PLAY_COUNTER", 7);  // a run that began in a level scene
  GameSession::enemy = Enemy::Charlie;
  GameSession::difficulty = Difficulty::Nightmare;
  GameSession::mode = Mode::ENDLESS;
  StartLevel("Hospital");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("PLAY_COUNTER"), 8);
  EXPECT_EQ(GameSession::playCounter, 8);
  StartLevel("Hospital");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("PLAY_COUNTER"), 9);

  const auto events = Analytics("Start");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["Enemy"], "Charlie");
  // StartLevel was given "Hospital" only as the scene to load. The test leaves GameSession::level
  // alone, and the event takes its level from there.
  EXPECT_EQ(events[0]["Level"], "Mansion") << "the level field as the session holds it";
  EXPECT_EQ(events[0]["Difficulty"], "Nightmare");
  EXPECT_EQ(events[0]["Mode"], "ENDLESS");
  EXPECT_EQ(events[0]["Play counter"], 8);
  EXPECT_EQ(events[1]["Play counter"], 9);
  EXPECT_TRUE(events[0].contains("Collected bags")) << "the Hospital's events carry the match's bags";
}

TEST_F(LevelStartTest, AMissingPlayerIsReportedAndTheRestStillApplies) {
  // The capture must exist before the level loads so that it sees messages from the very start.
  engine::testing::LogCapture log;
  LoadLevel();
  engine::GameObject::Create("GameSettings").AddComponent<GameSettings>();
  // One second goes well past the half-second mark at which the look sensitivity is handed to the
  // player. The message must still appear only once, and the play count and start event must not
  // depend on the player.
  Seconds(1.0);
  EXPECT_EQ(log.Count("no player with a first-person input"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("PLAY_COUNTER"), 1);
  EXPECT_EQ(Analytics("Start").size(), 1u);
}

TEST_F(LevelStartTest, TheMenuPlaysItsMusicAtTheStoredVolume) {
  // Audio is installed anew without a groups file, and the test then adds the group "Menu" itself.
  // That has to happen before GameManager's first frame, in which the music is expected to start.
  engine::InstallAudio(Rt(), engine::AudioMode::Headless, {.groupsFile = {}});
  auto clip = engine::AudioClip::Create("menu", 44100, 1, 44100);
  ASSERT_TRUE(clip);
  engine::SoundGroup menuMusic{.name = "Menu", .music = true};
  menuMusic.variations.push_back({.name = "Menu", .clip = *clip, .loop = true});
  engine::Audio::Groups().AddGroup(std::move(menuMusic));
  engine::PlayerPrefs::SetFloat("musicVolume", 0.65f);

  LoadLevel("Menu");
  engine::GameObject::Create("GameManager").AddComponent<GameManager>();
  Frames(1);
  EXPECT_TRUE(engine::Audio::Groups().IsPlaying("Menu"));
  EXPECT_FLOAT_EQ(engine::Audio::Groups().PlaylistVolume(), 0.65f);
  EXPECT_FLOAT_EQ(engine::Audio::Groups().MasterVolume(), 0.65f);
}

TEST_F(LevelStartTest, HalloweenDressingShowsOnlyInTheHalloweenMode) {
  for (Mode mode : {Mode::STANDARD, Mode::ENDLESS, Mode::HALLOWEEN, Mode::PIXEL}) {
    SCOPED_TRACE(EnumName(mode));
    GameSession::mode = mode;
    // Set to something other than 1 in each round, so the reset is visible in all four modes,
    // Halloween included.
    GameSession::halloweenMultiplier = 3;
    LoadLevel();
    engine::GameObject& pumpkins = engine::GameObject::Create("Pumpkins");
    // The manager is given no reference to this object. The tag marks it as dressing and is set
    // before the manager exists.
    pumpkins.SetTag("Halloween");
    engine::GameObject::Create("Halloween").AddComponent<HalloweenManager>();
    Frames(1);
    EXPECT_EQ(pumpkins.ActiveSelf(), mode == Mode::HALLOWEEN);
    EXPECT_EQ(GameSession::halloweenMultiplier, 1);
  }
}

TEST_F(LevelStartTest, PlatformAndMapSwitchesKeepOrHideTheirObjects) {
  struct Case {
    const char* name;
    Level level;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*add)(engine::GameObject&);
    bool keptActive;
  };
  const std::vector<Case> cases = {
      {"hospital-only hiding in the Hospital", Level::Hospital, [](engine::GameObject& o) { o.AddComponent<HideForHospital>(); }, false},
      {"hospital-only hiding in the Mansion", Level::Mansion, [](engine::GameObject& o) { o.AddComponent<HideForHospital>(); }, true},
      {"touch-only", Level::Mansion, [](engine::GameObject& o) { o.AddComponent<MobileOnly>(); }, true},
      {"desktop-only", Level::Mansion, [](engine::GameObject& o) { o.AddComponent<PCOnly>(); }, false},
      {"marked for the touch build", Level::Mansion,
       [](engine::GameObject& o) { o.AddComponent<PlatformDependentActivation>().android = true; }, true},
      {"not marked for the touch build", Level::Mansion,
       [](engine::GameObject& o) { o.AddComponent<PlatformDependentActivation>(); }, false},
  };
  LoadLevel();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One loaded level serves all rows. What changes is the session's level, which must be set
    // before the object is switched on below.
    GameSession::level = c.level;
    engine::GameObject& object = engine::GameObject::Create("Switched");
    // The component is added while the object is inactive so that its fields, such as android, are
    // set before activation runs it. No frame follows, so the object must already have been
    // switched off again, or kept, when SetActive(true) returns.
    object.SetActive(false);
    c.add(object);
    object.SetActive(true);
    EXPECT_EQ(object.ActiveSelf(), c.keptActive);
  }
}

}  // namespace
}  // namespace match_test
