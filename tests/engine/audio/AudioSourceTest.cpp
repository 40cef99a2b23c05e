#include "engine/audio/AudioSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioFields.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/Microphone.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr float kFrame = 1.f / 60.f;  // the engine test's step

std::vector<AudioCallKind> Kinds(const std::deque<AudioCall>& calls) {
  std::vector<AudioCallKind> kinds;
  for (const AudioCall& call : calls) kinds.push_back(call.kind);
  return kinds;
}

class AudioSourceTest : public AudioTest {
 protected:
  AudioSourceTest() { camera_.AddComponent<AudioListener>(); }

  // An active source holding a clip of `seconds`, not yet playing.
  AudioSource& Source(float seconds = 0.5f, Vector3 at = {}) {
    GameObject& object = GameObject::Create("Speaker");
    object.GetTransform().SetPosition(at);
    auto& source = object.AddComponent<AudioSource>();
    source.clip = MakeClip("beep", seconds);
    return source;
  }

  GameObject& camera_ = GameObject::Create("Camera");
};

TEST_F(AudioSourceTest, PlaysItsClipUntilTheClipHasPlayedOut) {
  AudioSource& source = Source(0.5f);
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  VoiceReport voice = Only();
  EXPECT_EQ(voice.clip, "beep");
  EXPECT_EQ(voice.state, VoiceState::Playing);
  EXPECT_FLOAT_EQ(voice.mix.gain, 1.f);

  Seconds(0.45);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), 0.45f - kFrame, 1e-4f);
  Seconds(0.1);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_THAT(Playing(), IsEmpty());
  EXPECT_THAT(Kinds(Backend().Calls()), ElementsAre(AudioCallKind::Play, AudioCallKind::End));
  EXPECT_NEAR(Backend().Calls().back().at - Backend().Calls().front().at, 0.5 + kFrame, 1e-6);
}

TEST_F(AudioSourceTest, ALoopingClipGoesRoundUntilStopped) {
  AudioSource& source = Source(0.5f);
  source.loop = true;
  source.Play();
  Frames(1 + 72);  // the first frame starts it; then 1.2 s
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), 0.2f, 1e-4f);
  EXPECT_TRUE(Only().mix.loop);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_THAT(Kinds(Backend().Calls()), ElementsAre(AudioCallKind::Play, AudioCallKind::Stop));
}

TEST_F(AudioSourceTest, PlayStartsOverAndSetTimeMovesThePlace) {
  AudioSource& source = Source(1.f);
  source.Play();
  Seconds(0.3);
  source.Play();
  EXPECT_FLOAT_EQ(source.Time(), 0.f);
  EXPECT_THAT(Playing(), SizeIs(1));
  source.SetTime(0.75f);
  EXPECT_FLOAT_EQ(source.Time(), 0.75f);
  Seconds(0.3);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceUntilUnPause) {
  AudioSource& source = Source(0.5f);
  source.Play();
  Frames(1 + 12);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(Only().state, VoiceState::Paused);
  Seconds(2.0);
  EXPECT_NEAR(source.Time(), 0.2f, 1e-4f);
  source.UnPause();
  EXPECT_TRUE(source.IsPlaying());
  Seconds(0.25);
  EXPECT_TRUE(source.IsPlaying());
  Seconds(0.1);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsSoundBesideTheClipAndEndWithTheirLength) {
  AudioSource& source = Source(0.5f);
  source.loop = true;
  source.volume = 0.8f;
  source.Play();
  source.PlayOneShot(MakeClip("knock", 0.25f), 0.5f);
  auto playing = Playing();
  ASSERT_THAT(playing, SizeIs(2));
  EXPECT_EQ(playing[1].clip, "knock");
  EXPECT_FLOAT_EQ(playing[1].mix.gain, 0.4f);
  Seconds(0.3);
  EXPECT_EQ(Only().clip, "beep");

  source.PlayOneShot(MakeClip("knock", 0.25f));
  source.Stop();  // takes the one-shots with it
  EXPECT_THAT(Playing(), IsEmpty());

  // A one-shot alone counts as playing.
  source.PlayOneShot(MakeClip("knock", 0.25f));
  EXPECT_TRUE(source.IsPlaying());
  Seconds(0.3);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, VolumeAndMuteReachTheVoiceByTheNextFrame) {
  AudioSource& source = Source(5.f);
  source.loop = true;
  source.Play();
  source.volume = 0.5f;
  Frames(1);
  EXPECT_FLOAT_EQ(Only().mix.gain, 0.5f);
  source.mute = true;
  Frames(1);
  EXPECT_FLOAT_EQ(Only().mix.gain, 0.f);
  EXPECT_TRUE(source.IsPlaying());  // muted sounds keep their place
  source.mute = false;
  source.pitch = 1.5f;
  Frames(1);
  EXPECT_FLOAT_EQ(Only().mix.gain, 0.5f);
  EXPECT_FLOAT_EQ(Only().mix.pitch, 1.5f);
}

TEST_F(AudioSourceTest, MasterVolumeIsTheListenerGainFromZeroToOne) {
  AudioListener::SetVolume(0.25f);
  Frames(1);
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.25f);
  EXPECT_FLOAT_EQ(Backend().ListenerGain(), 0.25f);
  AudioListener::SetVolume(3.f);
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.f);
  AudioListener::SetVolume(-1.f);
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.f);
}

TEST_F(AudioSourceTest, PitchChangesHowLongTheClipLasts) {
  AudioSource& source = Source(0.5f);
  source.pitch = 2.f;
  source.Play();
  Seconds(0.2);
  EXPECT_TRUE(source.IsPlaying());
  Seconds(0.1);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, DistanceGainIsWhatTheBackendPlays) {
  struct Case {
    AudioRolloff rolloff;
    float blend;
    float distance;
    float gain;
  };
  // Between 2 m and 20 m.
  const Case cases[] = {
      {AudioRolloff::Logarithmic, 1.f, 1.f, 1.f},   {AudioRolloff::Logarithmic, 1.f, 4.f, 0.5f},
      {AudioRolloff::Logarithmic, 1.f, 8.f, 0.25f}, {AudioRolloff::Logarithmic, 1.f, 80.f, 0.1f},
      {AudioRolloff::Linear, 1.f, 2.f, 1.f},        {AudioRolloff::Linear, 1.f, 11.f, 0.5f},
      {AudioRolloff::Linear, 1.f, 25.f, 0.f},       {AudioRolloff::Linear, 0.5f, 25.f, 0.5f},
      {AudioRolloff::Linear, 0.f, 25.f, 1.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "rolloff " << static_cast<int>(c.rolloff) << " blend " << c.blend << " at "
                                      << c.distance << " m");
    AudioSource& source = Source(5.f, {0.f, 0.f, c.distance});
    source.spatialBlend = c.blend;
    source.minDistance = 2.f;
    source.maxDistance = 20.f;
    source.rolloff = c.rolloff;
    source.Play();
    Frames(1);
    EXPECT_NEAR(Only().mix.gain, c.gain, 1e-5f);
    Rt().Destroy(source.GetGameObject());
    Frames(1);
  }
}

TEST_F(AudioSourceTest, AVoiceFollowsItsObjectAndTheListenerMoves) {
  AudioSource& source = Source(5.f, {3.f, 0.f, 0.f});
  source.spatialBlend = 1.f;
  source.minDistance = 1.f;
  source.Play();
  Frames(1);
  EXPECT_EQ(Only().mix.position, (Vector3{3.f, 0.f, 0.f}));
  EXPECT_NEAR(Only().mix.gain, 1.f / 3.f, 1e-5f);

  source.GetTransform().SetPosition({0.f, 0.f, 6.f});
  camera_.GetTransform().SetPositionAndRotation({0.f, 0.f, 4.f}, Quaternion::Euler(0.f, 90.f, 0.f));
  Frames(1);
  EXPECT_EQ(Only().mix.position, (Vector3{0.f, 0.f, 6.f}));
  EXPECT_NEAR(Only().mix.gain, 0.5f, 1e-5f);
  EXPECT_EQ(Backend().Listener().position, (Vector3{0.f, 0.f, 4.f}));
  EXPECT_EQ(Backend().Listener().rotation, Quaternion::Euler(0.f, 90.f, 0.f));
}

TEST_F(AudioSourceTest, AListenerPauseHoldsEveryVoiceAndThoseStartedDuringIt) {
  AudioSource& first = Source(1.f);
  first.Play();
  AudioListener::SetPaused(true);
  AudioSource& second = Source(1.f);
  second.Play();
  Seconds(0.5);
  EXPECT_TRUE(AudioListener::IsPaused());
  for (const VoiceReport& voice : Playing()) EXPECT_EQ(voice.state, VoiceState::Paused);
  EXPECT_FLOAT_EQ(first.Time(), 0.f);

  AudioListener::SetPaused(false);
  first.Pause();  // its own pause outlives the listener's
  Frames(2);
  EXPECT_FALSE(first.IsPlaying());
  EXPECT_TRUE(second.IsPlaying());
}

TEST_F(AudioSourceTest, FollowsTheLifecycleOfItsComponent) {
  LogCapture log;
  GameObject& object = GameObject::Create("Radio");
  object.SetActive(false);
  auto& source = object.AddComponent<AudioSource>();
  source.clip = MakeClip("song", 5.f);
  EXPECT_THAT(Playing(), IsEmpty());

  object.SetActive(true);  // playOnAwake
  EXPECT_TRUE(source.IsPlaying());
  source.SetEnabled(false);
  EXPECT_THAT(Playing(), IsEmpty());
  source.Play();
  EXPECT_THAT(Playing(), IsEmpty());
  EXPECT_EQ(log.Count("disabled and cannot play"), 1);

  source.SetEnabled(true);
  EXPECT_TRUE(source.IsPlaying());
  Rt().Destroy(object);
  Frames(1);
  EXPECT_THAT(Playing(), IsEmpty());

  GameObject& quiet = GameObject::Create("Quiet");
  quiet.SetActive(false);
  auto& held = quiet.AddComponent<AudioSource>();
  held.clip = MakeClip("song", 5.f);
  held.playOnAwake = false;
  quiet.SetActive(true);
  EXPECT_FALSE(held.IsPlaying());
}

class AudioSourceSceneTest : public AudioSourceTest {
 protected:
  void SetUp() override {
    RegisterAudioComponents(ComponentRegistry::Instance());
    std::filesystem::create_directories(folder_ / "scenes");
    SceneManager::SetSource(std::make_unique<SceneFile>(folder_.Path()));
  }

  void WriteScene(const std::string& name, const std::string& json) {
    WriteFile(folder_ / "scenes" / (name + ".json"), json);
  }

  TempFolder folder_;
};

TEST_F(AudioSourceSceneTest, ReadsItsFieldsFromAScene) {
  LogCapture log;
  WriteScene("Hall", R"({"objects": [
    {"name": "Clock", "position": [0, 0, 4], "components": [{"type": "AudioSource", "fields": {
      "clip": "audio/footstep.ogg", "volume": 0.5, "loop": true, "spatialBlend": 1, "minDistance": 1,
      "maxDistance": 8, "rolloff": "Linear"}}]},
    {"name": "Broken", "components": [{"type": "AudioSource", "fields": {"clip": "audio/missing.ogg"}}]},
    {"name": "Ears", "components": [{"type": "AudioListener"}]}]})");
  ASSERT_TRUE(Rt().Scenes().LoadNow("Hall"));
  Frames(1);

  VoiceReport voice = Only();
  EXPECT_EQ(voice.clip, "audio/footstep.ogg");
  EXPECT_TRUE(voice.mix.loop);
  EXPECT_NEAR(voice.mix.gain, 0.5f * (1.f - 3.f / 7.f), 1e-5f);
  EXPECT_EQ(log.Count("audio/missing.ogg"), 1);

  const auto written = ObjectToJson(*GameObject::Find("Clock"));
  const auto& fields = written["components"][0]["fields"];
  EXPECT_EQ(fields["clip"], "audio/footstep.ogg");
  EXPECT_EQ(fields["rolloff"], "Linear");
  EXPECT_TRUE(ObjectToJson(*GameObject::Find("Broken"))["components"][0]["fields"]["clip"].is_null());
}

// Game code runs the same in tests that install no audio: the facades reach the runtime's
// silent headless service, and a runtime inside another has its own.
class AudioHeadlessTest : public EngineTest {};

TEST_F(AudioHeadlessTest, EveryCallIsValidWithoutAnInstalledService) {
  AudioService& headless = Audio::Service();
  ASSERT_NE(Audio::Headless(), nullptr);
  auto& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
  source.clip = MakeClip("beep", 0.5f);
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  Frames(1);
  EXPECT_FALSE(Audio::Groups().PlayAt("fx", source.GetTransform()));
  EXPECT_TRUE(Microphone::Start("", false, 1, 8000));
  Microphone::End("");
  source.Stop();
  EXPECT_THAT(Audio::Backend().Playing(), IsEmpty());

  {
    Runtime inner;
    EXPECT_NE(&Audio::Service(), &headless);
    AudioService& installed = InstallAudio(inner, AudioMode::Headless, {.groupsFile = {}});
    EXPECT_EQ(&Audio::Service(), &installed);
  }
  EXPECT_EQ(&Audio::Service(), &headless);
}

}  // namespace
}  // namespace engine::testing
