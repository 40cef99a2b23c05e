#pragma once
// A level in the making: the common fixture plus an event log to read back (messages, labels,
// analytics), the scenes a level leaves for, and builders for the player rig and cameras.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/player/ControllerEventHandler.h"
#include "engine/player/FirstPersonController.h"
#include "engine/player/FirstPersonInput.h"
#include "engine/render/Camera.h"
#include "game/match/ControllerPauseBridge.h"
#include "tests/game/common/CommonTest.h"
#include "tests/support/EventLogFile.h"
#include "tests/support/LogCapture.h"

namespace match_test {

struct PlayerRig {
  engine::GameObject* player = nullptr;
  engine::ControllerEventHandler* handler = nullptr;
  engine::FirstPersonController* controller = nullptr;
  engine::FirstPersonInput* input = nullptr;
  engine::Camera* camera = nullptr;
};

class MatchTest : public common_test::CommonTest {
 protected:
  void SetUp() override {
    CommonTest::SetUp();
    for (const char* scene : {"Mansion", "Hospital", "School", "Menu", "MenuLoader", "PostGameAd"})
      engine::SceneManager::RegisterCodeScene(scene, [](engine::Scene&) {});
    engine::Audio::Groups().UnmuteEverything();
    engine::Audio::Groups().SetMasterVolume(1.f);
    engine::Audio::Groups().SetPlaylistVolume(1.f);
  }

  void LoadLevel(const char* name = "Mansion") { ASSERT_TRUE(Rt().Scenes().LoadNow(name)); }

  // The player as a level holds it: controller, input, event handler and pause bridge on one
  // object tagged "Player", its camera a child tagged "MainCamera".
  static PlayerRig MakePlayer() {
    PlayerRig rig;
    rig.player = &engine::GameObject::Create("Player");
    rig.player->SetActive(false);
    rig.player->SetTag("Player");
    rig.input = &rig.player->AddComponent<engine::FirstPersonInput>();
    rig.handler = &rig.player->AddComponent<engine::ControllerEventHandler>();
    rig.controller = &rig.player->AddComponent<engine::FirstPersonController>();
    rig.player->AddComponent<ControllerPauseBridge>();
    rig.camera = &MakeCamera("MainCamera");
    rig.camera->GetGameObject().SetTag("MainCamera");
    rig.camera->GetGameObject().GetTransform().SetParent(&rig.player->GetTransform(), false);
    rig.player->SetActive(true);
    return rig;
  }

  static engine::Camera& MakeCamera(std::string name) {
    return engine::GameObject::Create(std::move(name)).AddComponent<engine::Camera>();
  }

  // Every event-log line of `kind` so far.
  std::vector<nlohmann::json> Logged(std::string_view kind) const { return events_.Lines(kind); }

  // The parameters of every analytics event named `name` so far.
  std::vector<nlohmann::json> Analytics(std::string_view name) const {
    std::vector<nlohmann::json> params;
    for (const auto& line : Logged("analytics"))
      if (line["name"] == name) params.push_back(line["params"]);
    return params;
  }

  // The names of the scenes loaded so far, in order.
  std::vector<std::string> ScenesLoaded() const {
    std::vector<std::string> names;
    for (const auto& line : Logged("scene")) names.push_back(line["name"]);
    return names;
  }

  // The bus posts so far as "ID" or "ID true".
  std::vector<std::string> Posts() const {
    std::vector<std::string> posts;
    for (const auto& line : Logged("message")) {
      std::string post = line["id"];
      if (line.contains("payload")) post += " " + line["payload"].dump();
      posts.push_back(std::move(post));
    }
    return posts;
  }

  // Posts since the call to Posts() that returned `before`.
  std::vector<std::string> PostsSince(size_t before) const {
    auto posts = Posts();
    return {posts.begin() + static_cast<std::ptrdiff_t>(std::min(before, posts.size())), posts.end()};
  }

  static size_t Count(const std::vector<std::string>& posts, const std::string& post) {
    return static_cast<size_t>(std::count(posts.begin(), posts.end(), post));
  }

  engine::testing::EventLogFile events_;
};

}  // namespace match_test
