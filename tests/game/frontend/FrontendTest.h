#pragma once
// The screens between the menu and a match: the level fixture with every scene of the road
// registered as an empty code scene, so a test can follow which scenes load and in what order.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/PostGameAd.h"
#include "tests/game/match/MatchTest.h"

namespace frontend_test {

using Strings = std::vector<std::string>;

class FrontendTest : public match_test::MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    for (const char* scene : {"Loading", "Intro", "Outro", "Win", "Over", "HOSPITALv2", "Prison", "Screen"})
      engine::SceneManager::RegisterCodeScene(scene, [](engine::Scene&) {});
  }

  // The scenes loaded since the test last opened its own scene "Screen".
  Strings ScenesAfterScreen() const {
    Strings all = ScenesLoaded();
    auto it = std::find(all.rbegin(), all.rend(), "Screen");
    return it == all.rend() ? all : Strings(it.base(), all.end());
  }
  // An empty scene of our own to put a screen in.
  void OpenScreen() { ASSERT_TRUE(Rt().Scenes().LoadNow("Screen")); }

  static engine::Text& MakeText(const char* name) {
    return engine::GameObject::Create(name).AddComponent<engine::Text>();
  }
  static engine::Button& MakeButton(const char* name) {
    return engine::GameObject::Create(name).AddComponent<engine::Button>();
  }
};

}  // namespace frontend_test
