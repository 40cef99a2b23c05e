// What a catch and a bag within reach show in the Mansion as the game loads it: blood on the
// player's view that dries away, and on the two easiest difficulties the rim around a bag.
#include <gtest/gtest.h>

#include <string>

#include "app/GameSetup.h"
#include "engine/core/GameObject.h"
#include "engine/render/BuiltInShaders.h"
#include "engine/render/NullRenderer.h"
#include "game/common/GameSession.h"
#include "game/common/GameState.h"
#include "game/monsters/BloodHitSpawner.h"
#include "tests/support/EngineTest.h"

namespace {

class MansionCatchTest : public engine::testing::EngineTest {
 protected:
  // The session is global, so it is reset both before the game is installed and after the test;
  // otherwise a difficulty set here would leak into the next test. Frames must be recorded for
  // PlayerView to have draws to read.
  MansionCatchTest() {
    ResetGameState();
    InstallGame(Rt(), {});
    engine::NullRenderer::Current()->RecordFrames();
  }
  ~MansionCatchTest() override { ResetGameState(); }

  void Load() {
    ASSERT_TRUE(Rt().Scenes().LoadNow("Mansion"));
    Frames(1);
  }
  // The draws of the player's camera in the last frame.
  static const engine::CameraRecord* PlayerView() { return engine::NullRenderer::Current()->LastFrame().Find("MainCamera"); }
  // Counts material slots, not objects: one draw with two slots of this shader adds 2. Without a
  // recorded player view the result is 0.
  static int DrawsWithShader(std::string_view shader) {
    int count = 0;
    if (const engine::CameraRecord* view = PlayerView())
      for (const engine::DrawRecord& draw : view->draws)
        for (const engine::DrawnSlot& slot : draw.slots) count += slot.shader == shader ? 1 : 0;
    return count;
  }
};

TEST_F(MansionCatchTest, ACatchSplashesBloodOnTheViewThatDriesAway) {
  Load();
  engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera");
  ASSERT_NE(camera, nullptr);
  auto* spawner = camera->GetComponent<BloodHitSpawner>();
  ASSERT_NE(spawner, nullptr) << "the player's camera has no blood";
  ASSERT_EQ(spawner->BloodFX.size(), 2u);
  EXPECT_EQ(DrawsWithShader(engine::shaders::kOnView), 0);

  spawner->AssignHitPoint(camera, engine::Vector3::Zero());  // as the monster's catch does
  Frames(2);
  EXPECT_NE(engine::GameObject::Find("BloodOnView1(Clone)"), nullptr);
  EXPECT_EQ(DrawsWithShader(engine::shaders::kOnView), 2) << "a splash and a spatter on the view";
  Seconds(25);
  const engine::CameraRecord* view = PlayerView();
  ASSERT_NE(view, nullptr);
  int dried = 0;
  for (const engine::DrawRecord& draw : view->draws) {
    // Only the first slot is looked at, which skips the rest of the Mansion's draws.
    if (draw.slots.empty() || draw.slots[0].shader != engine::shaders::kOnView) continue;
    // A draw that does not set the value counts as 0 and fails, so a splash cannot pass by lacking
    // it.
    EXPECT_GE(draw.block.Get<float>("_Cutout").value_or(0.f), 0.99f) << draw.objectName;
    ++dried;
  }
  // Guards the loop above, which would pass without checking anything if no blood were drawn.
  EXPECT_EQ(dried, 2) << "both have dried away by the end of their lifetime";
}

TEST_F(MansionCatchTest, OnCasualABagWithinReachIsOutlinedAndOnNormalNone) {
  for (Difficulty difficulty : {Difficulty::Casual, Difficulty::Normal}) {
    SCOPED_TRACE(std::string(EnumName(difficulty)));
    // Set before the load, so the level starts with it. Each pass loads afresh, so the objects are
    // looked up again.
    GameSession::difficulty = difficulty;
    Load();
    engine::GameObject* heart = engine::GameObject::FindWithTag("Heart");
    engine::GameObject* bag = engine::GameObject::FindWithTag("MoneyBag");
    ASSERT_NE(heart, nullptr);
    ASSERT_NE(bag, nullptr);
    // Puts the bag 0.9 m below and 1.2 m along z from the heart, which is 1.5 m away.
    bag->GetTransform().SetPosition(heart->GetTransform().Position() + engine::Vector3{0.f, -0.9f, 1.2f});
    Frames(2);
    // One comparison covers both cases: at least one outlined slot on Casual, none at all on
    // Normal.
    EXPECT_EQ(DrawsWithShader(engine::shaders::kOutlined) > 0, difficulty == Difficulty::Casual);
  }
}

}  // namespace
