#include "engine/audio/AudioGroupManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/EventLogFile.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

SoundVariation Variation(std::string name, float seconds, int voices = 1, float volume = 1.f) {
  return {.name = name, .clip = MakeClip(name, seconds), .volume = volume, .voices = voices};
}

class AudioGroupTest : public AudioTest {
 protected:
  AudioGroupTest() {
    GameObject::Create("Camera").AddComponent<AudioListener>();
    player_.GetTransform().SetPosition({0.f, 0.f, 6.f});
    door_.GetTransform().SetPosition({0.f, 0.f, 1.f});
    Groups().AddGroup(
        {.name = "fx",
         .spatial = {.spatialBlend = 1.f, .minDistance = 1.f, .maxDistance = 11.f, .rolloff = AudioRolloff::Linear},
         .variations = {Variation("step1", 0.5f), Variation("step2", 0.5f), Variation("step3", 0.5f),
                        Variation("chime", 1.f, 2, 0.5f)}});
    Groups().AddGroup({.name = "Enemy", .volume = 0.8f, .variations = {Variation("shout", 1.f)}});
    SoundVariation theme = Variation("theme", 5.f);
    theme.loop = true;
    Groups().AddGroup({.name = "Menu", .music = true, .spatial = {}, .variations = {theme}});
  }

  AudioGroupManager& Groups() { return Service().Groups(); }
  std::vector<std::string> Clips() {
    std::vector<std::string> clips;
    for (const VoiceReport& voice : Playing()) clips.push_back(voice.clip);
    return clips;
  }
  float GainOf(std::string_view clip) {
    for (const VoiceReport& voice : Playing())
      if (voice.clip == clip) return voice.mix.gain;
    ADD_FAILURE() << "no voice plays " << clip;
    return -1.f;
  }

  GameObject& player_ = GameObject::Create("Player");
  GameObject& door_ = GameObject::Create("Door");
};

TEST_F(AudioGroupTest, PlaysAtATransformFollowingOneOrFlat) {
  door_.GetTransform().SetPosition({0.f, 0.f, 6.f});
  ASSERT_TRUE(Groups().PlayAt("fx", door_.GetTransform(), 0.5f, "chime"));
  Frames(1);
  // 0.5 of the call x 0.5 of the variation x half way out on a linear roll-off.
  EXPECT_NEAR(GainOf("chime"), 0.125f, 1e-5f);
  EXPECT_EQ(Only().mix.position, (Vector3{0.f, 0.f, 6.f}));

  door_.GetTransform().SetPosition({0.f, 0.f, 1.f});
  ASSERT_TRUE(Groups().PlayFollowing("fx", player_.GetTransform(), 1.f, "step1"));
  player_.GetTransform().SetPosition({0.f, 0.f, 11.f});
  ASSERT_TRUE(Groups().Play("Enemy", 0.5f));
  Frames(1);
  auto playing = Playing();
  ASSERT_EQ(playing.size(), 3u);
  EXPECT_EQ(playing[0].mix.position, (Vector3{0.f, 0.f, 6.f}));  // stays where it was played
  EXPECT_EQ(playing[1].mix.position, (Vector3{0.f, 0.f, 11.f}));
  EXPECT_NEAR(playing[1].mix.gain, 0.f, 1e-5f);
  EXPECT_EQ(playing[2].mix.position, Vector3::Zero());  // flat sounds sit at the listener
  EXPECT_NEAR(playing[2].mix.gain, 0.4f, 1e-5f);
}

TEST_F(AudioGroupTest, StopsByGroupByTransformOrBoth) {
  struct Case {
    const char* name;
    std::function<void(AudioGroupManager&, const Transform& door, const Transform& player)> stop;
    std::vector<std::string> left;
  };
  const Case cases[] = {
      {"group", [](auto& g, auto&, auto&) { g.StopGroup("fx"); }, {"shout", "theme"}},
      {"transform", [](auto& g, auto& door, auto&) { g.StopAt(door); }, {"step1", "theme"}},
      {"group at transform",
       [](auto& g, auto& door, auto&) { g.StopGroupAt("fx", door); },
       {"shout", "step1", "theme"}},
      {"group not at that transform",
       [](auto& g, auto&, auto& player) { g.StopGroupAt("Enemy", player); },
       {"chime", "shout", "step1", "theme"}},
      {"unknown group", [](auto& g, auto&, auto&) { g.StopGroup("nope"); }, {"chime", "shout", "step1", "theme"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Groups().PlayAt("fx", door_.GetTransform(), 1.f, "chime");
    Groups().PlayAt("fx", player_.GetTransform(), 1.f, "step1");
    Groups().PlayAt("Enemy", door_.GetTransform());
    Groups().Play("Menu");
    c.stop(Groups(), door_.GetTransform(), player_.GetTransform());
    auto clips = Clips();
    std::sort(clips.begin(), clips.end());
    EXPECT_EQ(clips, c.left);
    for (const char* group : {"fx", "Enemy", "Menu"}) Groups().StopGroup(group);
    EXPECT_THAT(Playing(), IsEmpty());
  }
}

TEST_F(AudioGroupTest, CountsVoicesAndKeepsToTheVoiceLimits) {
  EXPECT_EQ(Groups().VoiceCount("fx"), 5);
  EXPECT_EQ(Groups().VoiceCount("nope"), 0);
  EXPECT_FALSE(Groups().IsPlaying("fx"));

  EXPECT_TRUE(Groups().PlayAt("fx", door_.GetTransform(), 1.f, "chime"));
  EXPECT_TRUE(Groups().PlayAt("fx", door_.GetTransform(), 1.f, "chime"));
  EXPECT_FALSE(Groups().PlayAt("fx", door_.GetTransform(), 1.f, "chime"));
  EXPECT_EQ(Groups().PlayingVoiceCount("fx"), 2);
  EXPECT_TRUE(Groups().IsPlaying("fx"));
  EXPECT_FALSE(Groups().IsPlaying("Enemy"));

  Seconds(1.1);  // both chimes have played out
  EXPECT_EQ(Groups().PlayingVoiceCount("fx"), 0);
  EXPECT_FALSE(Groups().IsPlaying("fx"));
  EXPECT_TRUE(Groups().PlayAt("fx", door_.GetTransform(), 1.f, "chime"));
}

TEST_F(AudioGroupTest, ChoosesAFreeVariationNeverTheSameTwiceInARow) {
  std::string last;
  for (int i = 0; i < 40; ++i) {
    ASSERT_TRUE(Groups().Play("fx"));
    const std::string chosen = Only().clip;
    EXPECT_NE(chosen, last);
    last = chosen;
    Groups().StopGroup("fx");
  }
  // With every other voice busy, the last free one is taken, and then none is left.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Groups().Play("fx"));
  EXPECT_THAT(Clips(), UnorderedElementsAre("step1", "step2", "step3", "chime", "chime"));
  EXPECT_FALSE(Groups().Play("fx"));
}

TEST_F(AudioGroupTest, AnUnknownGroupOrVariationIsLoggedOnceAndPlaysNothing) {
  LogCapture log;
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(Groups().PlayAt("nope", door_.GetTransform()));
    EXPECT_FALSE(Groups().PlayFollowing("fx", door_.GetTransform(), 1.f, "missing"));
    EXPECT_FALSE(Groups().Play("Enemy", 1.f, "missing"));
  }
  EXPECT_THAT(Playing(), IsEmpty());
  EXPECT_EQ(log.Count("there is no sound group 'nope'"), 1);
  EXPECT_EQ(log.Count("sound group 'fx' has no variation 'missing'"), 1);
  EXPECT_EQ(log.Count("sound group 'Enemy' has no variation 'missing'"), 1);
}

TEST_F(AudioGroupTest, EverySoundThatStartsIsLoggedWithItsGroupVariationAndObject) {
  EventLogFile log;
  GameObject& radio = GameObject::Create("Radio");
  door_.GetTransform().SetParent(&radio.GetTransform());
  ASSERT_TRUE(Groups().PlayAt("fx", door_.GetTransform(), 1.f, "chime"));
  ASSERT_TRUE(Groups().Play("Menu"));
  EXPECT_FALSE(Groups().Play("nothing"));
  AudioSource& source = radio.AddComponent<AudioSource>();
  source.clip = MakeClip("static", 1.f);
  source.Play();
  EXPECT_FALSE(Groups().Play("fx", 1.f, "nope"));

  const auto lines = log.Lines("sound");
  ASSERT_EQ(lines.size(), 3u) << "only what really starts";
  const auto fields = [](const nlohmann::json& line) {
    return std::vector<std::string>{line["group"], line["variation"], line["clip"], line["object"]};
  };
  EXPECT_THAT(fields(lines[0]), ElementsAre("fx", "chime", "chime", "Radio/Door"));
  EXPECT_THAT(fields(lines[1]), ElementsAre("Menu", "theme", "theme", ""));
  EXPECT_THAT(fields(lines[2]), ElementsAre("", "", "static", "Radio"));
}

TEST_F(AudioGroupTest, MuteEverythingSilencesTheGroupsUntilUnmuted) {
  auto& radio = GameObject::Create("Radio").AddComponent<AudioSource>();
  radio.clip = MakeClip("radio", 5.f);
  radio.Play();
  Groups().Play("Menu");
  Groups().MuteEverything();
  Groups().Play("Enemy");  // started while muted
  Frames(1);
  EXPECT_TRUE(Groups().IsMuted());
  EXPECT_FLOAT_EQ(GainOf("theme"), 0.f);
  EXPECT_FLOAT_EQ(GainOf("shout"), 0.f);
  EXPECT_FLOAT_EQ(GainOf("radio"), 1.f);  // not a group sound
  EXPECT_TRUE(Groups().IsPlaying("Menu"));

  Groups().UnmuteEverything();
  Frames(1);
  EXPECT_FLOAT_EQ(GainOf("theme"), 1.f);
  EXPECT_FLOAT_EQ(GainOf("shout"), 0.8f);
}

TEST_F(AudioGroupTest, MasterVolumeScalesEffectsAndPlaylistVolumeScalesMusic) {
  Groups().Play("Enemy");
  Groups().Play("Menu");
  Groups().SetMasterVolume(0.5f);
  Groups().SetPlaylistVolume(0.25f);
  Frames(1);
  EXPECT_FLOAT_EQ(GainOf("shout"), 0.4f);
  EXPECT_FLOAT_EQ(GainOf("theme"), 0.25f);
  Groups().SetMasterVolume(1.5f);
  Groups().SetPlaylistVolume(-1.f);
  Frames(1);
  EXPECT_FLOAT_EQ(Groups().MasterVolume(), 1.f);
  EXPECT_FLOAT_EQ(Groups().PlaylistVolume(), 0.f);
  EXPECT_FLOAT_EQ(GainOf("shout"), 0.8f);
  EXPECT_FLOAT_EQ(GainOf("theme"), 0.f);
}

TEST_F(AudioGroupTest, ARecordedClipBecomesAVariationAndGoesAgain) {
  LogCapture log;
  auto recording = Microphone::Start("", false, 1, 8000);
  ASSERT_TRUE(recording);
  Seconds(1.1);
  ASSERT_TRUE(Groups().AddVariation("Enemy", "customSound", *recording, 1.f, 1));
  EXPECT_EQ(Groups().VoiceCount("Enemy"), 2);
  ASSERT_TRUE(Groups().PlayAt("Enemy", door_.GetTransform(), 1.f, "customSound"));
  EXPECT_EQ(Only().clip, "Microphone");

  // A new recording replaces the variation and stops the old one's voice.
  ASSERT_TRUE(Groups().AddVariation("Enemy", "customSound", MakeClip("retake", 1.f), 1.f, 1));
  EXPECT_THAT(Playing(), IsEmpty());
  EXPECT_EQ(Groups().VoiceCount("Enemy"), 2);
  ASSERT_TRUE(Groups().Play("Enemy", 1.f, "customSound"));
  EXPECT_EQ(Only().clip, "retake");

  Groups().RemoveVariation("Enemy", "customSound");
  Groups().RemoveVariation("Enemy", "customSound");  // already gone: nothing happens
  EXPECT_THAT(Playing(), IsEmpty());
  EXPECT_EQ(Groups().VoiceCount("Enemy"), 1);
  EXPECT_FALSE(Groups().Play("Enemy", 1.f, "customSound"));

  EXPECT_FALSE(Groups().AddVariation("Nope", "customSound", *recording, 1.f, 1));
  EXPECT_EQ(log.Count("there is no sound group 'Nope'"), 1);
}

TEST_F(AudioGroupTest, ASoundFollowingADestroyedObjectEnds) {
  GameObject& pumpkin = GameObject::Create("Pumpkin");
  GameObject& lamp = GameObject::Create("Lamp");
  Groups().PlayFollowing("Enemy", pumpkin.GetTransform());
  Groups().PlayAt("fx", lamp.GetTransform(), 1.f, "chime");
  Rt().Destroy(pumpkin);
  Rt().Destroy(lamp);
  Frames(2);
  EXPECT_THAT(Clips(), ElementsAre("chime"));
  EXPECT_FALSE(Groups().IsPlaying("Enemy"));
}

// The groups file: the game's own, and broken ones.
class SoundGroupFileTest : public AudioTest {
 protected:
  SoundGroupFileTest() : AudioTest("audio/groups.json") {}

  // Each call replaces the one groups file.
  std::filesystem::path Write(const std::string& json) { return WriteFile(folder_ / "groups.json", json); }

  TempFolder folder_;
};

TEST_F(SoundGroupFileTest, EveryGroupOfTheGameHasItsOwnClips) {
  const auto file = nlohmann::json::parse(std::ifstream(kContent / "audio/groups.json"));
  AudioGroupManager& groups = Service().Groups();
  // A clip serves one sound: only variations of the same name (the typing of both story scenes)
  // may share one, so no group stands in with another's sound at another pitch.
  std::map<std::string, std::string> variationOfClip;
  for (const auto& [name, json] : file["groups"].items()) {
    SCOPED_TRACE(name);
    const SoundGroup* group = groups.FindGroup(name);
    ASSERT_NE(group, nullptr);
    if (name == "CustomKrasue") continue;  // filled by the recorded voice
    EXPECT_FALSE(group->variations.empty());
    for (const SoundVariation& variation : group->variations) {
      ASSERT_TRUE(variation.clip) << variation.name;
      EXPECT_EQ(variation.pitch, 1.f) << variation.name;
      const auto [seen, first] = variationOfClip.emplace(variation.clip->Name(), variation.name);
      EXPECT_TRUE(first || seen->second == variation.name) << variation.clip->Name() << " serves two sounds";
    }
  }
  EXPECT_TRUE(groups.FindGroup("Menu")->music);
  ASSERT_TRUE(groups.Play("Menu"));
  EXPECT_EQ(Only().clip, "audio/menu_music.ogg");
}

TEST_F(SoundGroupFileTest, LeavesOutWhatItCannotReadAndSaysWhere) {
  struct Case {
    const char* json;
    std::vector<std::string> groups;
    const char* said;
  };
  const Case cases[] = {
      {R"({"groups": {"fx": {"variations": {)", {}, "is not an object holding only \"groups\""},
      {R"({"groups": {}, "music": {}})", {}, "is not an object holding only \"groups\""},
      {R"({"groups": {"fx": {"volumee": 1, "variations": {}}, "door": {"variations": {}}}})",
       {"door"},
       "group 'fx': 'volumee' means nothing"},
      {R"({"groups": {"fx": {}}})", {}, "group 'fx': 'variations' is missing"},
      {R"({"groups": {"fx": {"rolloff": "Cubic", "variations": {}}}})", {}, "'rolloff' must be \"Logarithmic\""},
      {R"({"groups": {"fx": {"maxDistance": -1, "variations": {}}}})", {}, "'maxDistance' must be a number"},
      {R"({"groups": {"fx": []}})", {}, "group 'fx': must be an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    LogCapture log;
    const auto file = Write(c.json);
    AudioGroupManager& groups = Service().Groups();
    groups.Load(file);
    for (const char* name : {"fx", "door"}) {
      const bool kept = std::find(c.groups.begin(), c.groups.end(), name) != c.groups.end();
      EXPECT_EQ(groups.FindGroup(name) != nullptr, kept) << name;
    }
    EXPECT_EQ(log.Count(c.said), 1);
    EXPECT_EQ(log.Count(file.string()), 1);
  }
}

TEST_F(SoundGroupFileTest, ABadVariationIsLeftOutAndAMissingClipStaysSilent) {
  struct Case {
    const char* variation;
    bool kept;
    const char* said;
  };
  const Case cases[] = {
      {R"({"clip": "audio/footstep.ogg", "volume": 2})", false, "'volume' must be a number from 0 to 1"},
      {R"({"clip": "audio/footstep.ogg", "voices": 0})", false, "'voices' must be a whole number from 1 to 64"},
      {R"({"clip": "audio/footstep.ogg", "voices": 1.5})", false, "'voices' must be a whole number"},
      {R"({"clip": "audio/footstep.ogg", "loop": "yes"})", false, "'loop' must be true or false"},
      {R"({"volume": 1})", false, "'clip' is missing"},
      {R"({"clip": 3})", false, "'clip' must be a string"},
      {R"({"clip": "audio/nothing_here.ogg"})", true, "no sound file at"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variation);
    LogCapture log;
    AudioGroupManager& groups = Service().Groups();
    groups.Load(
        Write(std::string(R"({"groups": {"fx": {"variations": {"good": {"clip": "audio/footstep.ogg"}, "bad": )") +
              c.variation + "}}}}"));
    ASSERT_NE(groups.FindGroup("fx"), nullptr);
    EXPECT_EQ(groups.VoiceCount("fx"), c.kept ? 2 : 1);
    EXPECT_EQ(log.Count(c.said), 1);
    EXPECT_FALSE(groups.Play("fx", 1.f, "bad"));
    EXPECT_TRUE(groups.Play("fx", 1.f, "good"));
    groups.StopGroup("fx");
  }
}

TEST_F(SoundGroupFileTest, AMissingFileLeavesNoGroups) {
  LogCapture log;
  AudioGroupManager& groups = Service().Groups();
  ASSERT_TRUE(groups.Play("Menu"));
  groups.Load(kContent / "audio" / "no_such_groups.json");
  EXPECT_THAT(Playing(), IsEmpty());
  EXPECT_EQ(groups.FindGroup("Menu"), nullptr);
  EXPECT_EQ(log.Count("no_such_groups.json: cannot be read"), 1);
}

}  // namespace
}  // namespace engine::testing
