// A level written as a scene file: every match component is named in it with its fields, and
// the level runs as the game loads it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MatchTest.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneFile.h"
#include "engine/input/RegisterInputComponents.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/Text.h"
#include "game/common/Messenger.h"
#include "game/common/RegisterCommonComponents.h"
#include "game/match/PauseManager.h"
#include "game/match/RegisterMatchComponents.h"
#include "game/match/ScreenFadeControl.h"

namespace match_test {
namespace {

using Strings = std::vector<std::string>;

class LevelSceneTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    // The registry is one shared instance while SetUp runs before each test, so a function-local
    // static makes the registration happen once per process.
    static const bool registered = [] {
      auto& registry = engine::ComponentRegistry::Instance();
      engine::RegisterUiComponents(registry);
      engine::RegisterInputComponents(registry);
      engine::RegisterRenderComponents(registry);
      engine::RegisterPlayerComponents(registry);
      RegisterCommonComponents(registry);
      RegisterMatchComponents(registry);
      return true;
    }();
    (void)registered;
    // "Crypt" is not among the scenes the base fixture registers in code, so LoadLevel has to get
    // it from this source, which must be set before the load.
    engine::SceneManager::SetSource(std::make_unique<engine::SceneFile>(HORROR_MATCH_FIXTURES));
  }

  // Neither the lookup nor the component is checked for null, so call this only for a path and
  // type the level holds at that moment. Where absence is the expected result, the test calls Find
  // itself.
  template <class T = engine::GameObject>
  static T& At(const char* path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      return *object;
    } else {
      return *object->GetComponent<T>();
    }
  }
};

TEST_F(LevelSceneTest, ALevelFromItsFileStartsCoveredAndRunsWithPauseAndHud) {
  LoadLevel("Crypt");
  auto& pause = *PauseManager::Instance();
  // The scene file names the menu as a reference, and comparing addresses shows that it resolved
  // to the canvas on the loaded object.
  EXPECT_EQ(pause.pauseMenu.Get(), engine::GameObject::Find("PauseMenu")->GetComponent<engine::Canvas>());
  EXPECT_TRUE(engine::GameObject::Find("HUD") != nullptr) << "switched on by the HUD manager";
  EXPECT_EQ(engine::GameObject::Find("DesktopHint"), nullptr);
  EXPECT_NE(engine::GameObject::Find("TouchHint"), nullptr);

  Seconds(1.2);  // the one-second fade in and the level's first second
  EXPECT_EQ(engine::GameObject::Find("Pumpkins"), nullptr) << "no Halloween dressing in the standard mode";
  engine::GameObject& camera = *engine::GameObject::Find("Camera");
  EXPECT_TRUE(camera.GetComponents<ScreenFadeControl>().empty());

  const size_t before = Posts().size();
  // By now 1.2 seconds have run. A pause within the first second would be undone on the next
  // frame.
  pause.Toggle();
  EXPECT_EQ(PostsSince(before), (Strings{"INPUT_OFF", "PAUSE true"}));
  EXPECT_FALSE(At<engine::Image>("MapButton").Enabled());
  EXPECT_FALSE(At<engine::Text>("Count").Enabled());
  EXPECT_EQ(engine::GameObject::Find("Badge"), nullptr);
  pause.Toggle();
  EXPECT_TRUE(At<engine::Image>("MapButton").Enabled());
  EXPECT_NE(engine::GameObject::Find("Badge"), nullptr);

  // No frame runs between the post and the checks, so the label and its background must change
  // during the post itself.
  Messenger::Post(Messages::FEEDBACK_LABEL, "Locked");
  EXPECT_EQ(At<engine::Text>("Feedback").GetText(), "Locked");
  EXPECT_TRUE(At<engine::Image>("FeedbackBackground").Enabled());
}

}  // namespace
}  // namespace match_test
