#pragma once
// A level in the making for the monster selection and voices: the match fixture with a headless
// audio service that records what plays, the player's rig (camera and heart) and sound groups
// whose clips are named after their group, so a play call says which voice spoke.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/game/match/MatchTest.h"

namespace selection_test {

inline engine::AudioClip Clip(std::string name) { return *engine::AudioClip::Create(std::move(name), 100, 1, 1000); }

class SelectionTest : public match_test::MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    engine::InstallAudio(Rt(), engine::AudioMode::Headless, {.groupsFile = {}});
    for (const char* group : {"mmm", "Charlie", "Dog", "Witch", "breathe"}) AddGroup(group);
    engine::Audio::Groups().AddGroup({.name = "CustomKrasue"});  // the recording adds its variation
  }

  // A group of one short variation whose clip carries the group's name.
  static void AddGroup(std::string name) {
    engine::SoundGroup group{.name = name};
    group.variations.push_back({.name = name, .clip = Clip(name), .voices = 4});
    engine::Audio::Groups().AddGroup(std::move(group));
  }

  // The player standing at `at`: the rig tagged "Player", its camera and heart.
  engine::GameObject& MakePlayer(engine::Vector3 at) {
    auto& player = engine::GameObject::Create("Player");
    player.SetTag("Player");
    for (const char* part : {"MainCamera", "Heart"}) {
      auto& child = engine::GameObject::Create(part);
      child.SetTag(part);
      child.GetTransform().SetParent(&player.GetTransform(), false);
    }
    player.GetTransform().SetPosition(at);
    return player;
  }

  // Times (backend seconds) at which a clip of this name began to play.
  static std::vector<double> PlaysOf(std::string_view clip) {
    std::vector<double> at;
    for (const auto& call : engine::Audio::Headless()->Calls())
      if (call.kind == engine::AudioCallKind::Play && call.clip == clip) at.push_back(call.at);
    return at;
  }

  static engine::GameObject& MakeInactive(std::string name) {
    auto& object = engine::GameObject::Create(std::move(name));
    object.SetActive(false);
    return object;
  }
};

}  // namespace selection_test
