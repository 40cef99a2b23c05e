/*
 * Tests the voice controls of the custom monster's editor: recording, locking the buttons
 * meanwhile, handing the clip over as the monster's sound, and previewing it. OpenWindow builds
 * the controls in a scene whose name the test chooses, because recording depends on being in the
 * menu. A test then taps by calling RecordVoice or ToggleSound and lets time pass. The result is
 * read in two places, the sound group the monster plays from and the holder that keeps the clip.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/Microphone.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/monsters/CustomKrasueAudio.h"
#include "game/monsters/PersistentCustomKrasueAudio.h"
#include "tests/game/match/MatchTest.h"

namespace {

class CustomKrasueAudioTest : public match_test::MatchTest {
 protected:
  // Has to run before OpenWindow in each test. The groups are added by hand, and a finished
  // recording lands in the first of them.
  void Install(engine::AudioMode mode) {
    engine::InstallAudio(Rt(), mode, {.groupsFile = {}});
    engine::Audio::Groups().AddGroup({.name = "CustomKrasue"});
    engine::Audio::Groups().AddGroup({.name = "Menu"});
  }

  // The editor's voice controls in a scene of the given name.
  CustomKrasueAudio& OpenWindow(const char* scene = "Menu") {
    engine::SceneManager::RegisterCodeScene(scene, [this](engine::Scene& s) {
      s.CreateObject("Holder").AddComponent<PersistentCustomKrasueAudio>();
      // The builder stores the new controls in audio_, so opening another window replaces what an
      // earlier call returned.
      audio_ = &s.CreateObject("Voice").AddComponent<CustomKrasueAudio>();
      audio_->recordButton = &s.CreateObject("Record").AddComponent<engine::Button>();
      audio_->record = &s.CreateObject("RecordIcon").AddComponent<engine::Image>();
      audio_->recordingInProgress = &s.CreateObject("RecordingIcon").AddComponent<engine::Image>();
      audio_->recordButtonText = &s.CreateObject("RecordLabel").AddComponent<engine::Text>();
      audio_->playStopButton = &s.CreateObject("Preview").AddComponent<engine::Button>();
      audio_->play = &s.CreateObject("PlayIcon").AddComponent<engine::Image>();
      audio_->stop = &s.CreateObject("StopIcon").AddComponent<engine::Image>();
      audio_->playButton = &s.CreateObject("Play").AddComponent<engine::Button>();
      audio_->playButtonText = &s.CreateObject("PlayLabel").AddComponent<engine::Text>();
      engine::GameObject& bar = s.CreateObject("Progress");
      audio_->progressBar = &bar;
      audio_->progressBarImage = &bar.AddComponent<engine::Image>();
    });
    EXPECT_TRUE(Rt().Scenes().LoadNow(scene));
    // Gives the components their first frame, so the buttons are in their starting state when a
    // test looks at them.
    Frames(1);
    return *audio_;
  }

  static const engine::SoundVariation* Recorded() {
    const engine::SoundGroup* group = engine::Audio::Groups().FindGroup("CustomKrasue");
    if (!group) return nullptr;
    // Iterates by reference because the address is returned, and a copy would be gone by then. The
    // pointer holds only while the group's variations stay unchanged.
    for (const auto& variation : group->variations)
      if (variation.name == "customSound") return &variation;
    return nullptr;
  }

  CustomKrasueAudio* audio_ = nullptr;
};

// 0.5 s, then 3 s of the microphone at 44100 Hz: the window is locked till the voice is the
// custom monster's, and a second tap meanwhile does nothing.
TEST_F(CustomKrasueAudioTest, ARecordingLocksTheWindowAndBecomesTheMonstersVoice) {
  Install(engine::AudioMode::Headless);
  CustomKrasueAudio& voice = OpenWindow();
  EXPECT_FALSE(voice.playStopButton->Interactable()) << "nothing to hear yet";
  voice.RecordVoice();
  EXPECT_TRUE(voice.isRecordingInProgress);
  EXPECT_FALSE(voice.recordButton->Interactable());
  EXPECT_FALSE(voice.playButton->Interactable());
  // The delay of 0.5 s is over and the recording is half a second in, so the next tap falls in the
  // middle of it.
  Seconds(1);
  voice.RecordVoice();
  ASSERT_TRUE(voice.audioClip);
  EXPECT_EQ(voice.audioClip->Frequency(), CustomKrasueAudio::kFrequency);
  // The clip has its full length of 3 * 44100 = 132300 frames from the start, while the microphone
  // is still filling it. Its length therefore says nothing about the recording being done.
  EXPECT_EQ(voice.audioClip->Frames(), 3 * CustomKrasueAudio::kFrequency);
  EXPECT_EQ(Recorded(), nullptr) << "registered before the recording ended";
  // 4.1 s in total, past the end at 3.5 s. Had the second tap started over at 1 s, the end would
  // be at 4.5 s and the checks below would fail.
  Seconds(3.1);
  ASSERT_NE(Recorded(), nullptr);
  EXPECT_FALSE(voice.isRecordingInProgress);
  EXPECT_TRUE(voice.recordButton->Interactable());
  EXPECT_TRUE(voice.playButton->Interactable());
  EXPECT_TRUE(voice.playStopButton->Interactable());
  ASSERT_TRUE(PersistentCustomKrasueAudio::Recorded());
  EXPECT_EQ(PersistentCustomKrasueAudio::Recorded()->Frames(), 3 * CustomKrasueAudio::kFrequency);
}

TEST_F(CustomKrasueAudioTest, APreviewStopsByItselfAfterThreeSeconds) {
  Install(engine::AudioMode::Headless);
  CustomKrasueAudio& voice = OpenWindow();
  voice.RecordVoice();
  // Long enough for the delay and the recording, as a preview needs a finished clip.
  Seconds(4.1);
  voice.ToggleSound();
  EXPECT_TRUE(voice.isPreviewPlaying);
  EXPECT_TRUE(voice.stop->GetGameObject().ActiveSelf());
  // Nobody taps again, so the controls themselves have to notice that the 3 s clip is over and
  // swap the icons back.
  Seconds(3.1);
  EXPECT_FALSE(voice.isPreviewPlaying);
  EXPECT_TRUE(voice.play->GetGameObject().ActiveSelf());
  EXPECT_FALSE(voice.stop->GetGameObject().ActiveSelf());
}

// Outside the menu, or with no microphone, the record button changes nothing else.
TEST_F(CustomKrasueAudioTest, RecordingNeedsTheMenuAndAMicrophone) {
  // The machines that run the tests have no sound device; a desk with a microphone skips this.
  Install(engine::AudioMode::Device);
  // Tries the real device, which headless audio would not do. The probe is ended before skipping,
  // so the microphone is not left open.
  if (engine::Microphone::Start("", false, 1, CustomKrasueAudio::kFrequency)) {
    engine::Microphone::End("");
    GTEST_SKIP() << "this machine has a microphone";
  }
  const struct {
    const char* what;
    const char* scene;
    const char* label;
  } cases[] = {{"outside the menu", "Mansion", ""}, {"without a microphone", "Menu", CustomKrasueAudio::kNoMicrophone}};
  // The two cases differ in what the player is told: a missing microphone is reported on the
  // button's label.
  for (const auto& c : cases) {
    CustomKrasueAudio& voice = OpenWindow(c.scene);
    voice.RecordVoice();
    // As long as a successful recording takes, so a voice registered late would be caught too.
    Seconds(4.1);
    EXPECT_FALSE(voice.audioClip) << c.what;
    EXPECT_FALSE(voice.isRecordingInProgress) << c.what;
    EXPECT_TRUE(voice.recordButton->Interactable()) << c.what;
    EXPECT_EQ(voice.recordButtonText->GetText(), c.label) << c.what;
    EXPECT_EQ(Recorded(), nullptr) << c.what;
  }
}

}  // namespace
