// The sound card path, on OpenAL Soft's null output: it mixes in real time into nothing, so it
// runs the same on a desk and on CI, which has no sound card.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioGroupManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/core/GameObject.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine::testing {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

// Before the first OpenAL call of the process, which reads it once.
const bool kNullOutput = setenv("ALSOFT_DRIVERS", "null", 1) == 0;

class AudioDeviceTest : public EngineTest {
 protected:
  AudioService& Install(std::string device = {}) {
    return InstallAudio(Rt(), AudioMode::Device, {.contentFolder = kContent, .generatedFolders = {kGeneratedContent}, .device = std::move(device)});
  }

  // Steps frames in real time until `done` holds, for at most a few seconds.
  bool StepUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      Frames(1);
    }
    return true;
  }
};

TEST_F(AudioDeviceTest, ADeviceThatWillNotOpenIsSaidOnceAndTheGameRunsSilent) {
  ASSERT_TRUE(kNullOutput);
  LogCapture log;
  AudioService& audio = Install("no such sound card");
  EXPECT_EQ(log.Count("no audio device"), 1);
  EXPECT_EQ(log.Count("no audio device: running silent"), 1);
  EXPECT_EQ(audio.Backend().Name(), "headless");

  // Silent, not gone: the headless record still answers.
  GameObject::Create("Camera").AddComponent<AudioListener>();
  ASSERT_TRUE(audio.Groups().Play("Heart"));
  EXPECT_THAT(audio.Backend().Playing(), SizeIs(1));
  Frames(1);
  EXPECT_EQ(log.Count("no audio device"), 1);
}

TEST_F(AudioDeviceTest, TheSoundCardPlaysPausesAndEndsVoices) {
  AudioService& audio = Install();
  ASSERT_EQ(audio.Backend().Name(), "OpenAL");
  GameObject::Create("Camera").AddComponent<AudioListener>();
  auto& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
  source.clip = MakeClip("blip", 0.1f, 8000);
  source.volume = 0.5f;
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  auto playing = audio.Backend().Playing();
  ASSERT_THAT(playing, SizeIs(1));
  EXPECT_EQ(playing[0].clip, "blip");
  EXPECT_FLOAT_EQ(playing[0].mix.gain, 0.5f);

  source.Pause();
  EXPECT_EQ(audio.Backend().Playing().at(0).state, VoiceState::Paused);
  source.UnPause();
  EXPECT_TRUE(StepUntil([&] { return !source.IsPlaying(); }));  // played out on the device's clock
  EXPECT_THAT(audio.Backend().Playing(), IsEmpty());

  source.loop = true;
  source.Play();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Frames(1);
  EXPECT_TRUE(source.IsPlaying());
  source.Stop();
  EXPECT_THAT(audio.Backend().Playing(), IsEmpty());
}

TEST_F(AudioDeviceTest, TheGamesGroupsPlayOnTheSoundCard) {
  AudioService& audio = Install();
  ASSERT_EQ(audio.Backend().Name(), "OpenAL");
  GameObject& camera = GameObject::Create("Camera");
  camera.AddComponent<AudioListener>();
  ASSERT_TRUE(audio.Groups().PlayAt("Enemy", camera.GetTransform(), 1.f, "shout"));
  ASSERT_TRUE(audio.Groups().PlayAt("Enemy", camera.GetTransform(), 1.f, "charlieShout"));
  Frames(1);
  EXPECT_EQ(audio.Groups().PlayingVoiceCount("Enemy"), 2);
  audio.Groups().StopAt(camera.GetTransform());
  EXPECT_FALSE(audio.Groups().IsPlaying("Enemy"));
  EXPECT_THAT(audio.Backend().Playing(), IsEmpty());
}

TEST_F(AudioDeviceTest, WithoutAMicrophoneRecordingGivesNothingAndSaysSo) {
  Install();
  LogCapture log;
  EXPECT_FALSE(Microphone::Start("", false, 3, 44100));
  EXPECT_FALSE(Microphone::IsRecording(""));
  EXPECT_EQ(log.Count("no microphone"), 1);
}

}  // namespace
}  // namespace engine::testing
