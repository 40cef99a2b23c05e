// The Mansion's lights as the game loads them: one blackout switches every ceiling lamp of every
// storey, the lamps flicker while the monster is on the top floor with the player, and the
// chase warning sits hidden in the HUD.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/ui/Text.h"
#include "game/common/Messenger.h"
#include "game/world/BlackoutManager.h"
#include "game/match/Blink.h"
#include "game/world/LightsBlackoutHandler.h"
#include "tests/support/EngineTest.h"

namespace {

class MansionLightsTest : public engine::testing::EngineTest {
 protected:
  MansionLightsTest() {
    InstallGame(Rt(), {});
    EXPECT_TRUE(Rt().Scenes().LoadNow("Mansion"));
    Frames(1);
  }

  static std::vector<engine::Light*> CeilingLights() {
    std::vector<engine::Light*> lamps;
    for (engine::Light* light : engine::FindObjectsOfType<engine::Light>())
      if (light->GetGameObject().Name().starts_with("CeilingLight")) lamps.push_back(light);
    return lamps;
  }
  // Puts the object on the floor where the marker stands.
  static void StandAt(const char* object, const char* marker) {
    engine::GameObject* who = engine::GameObject::Find(object);
    engine::GameObject* where = engine::GameObject::Find(marker);
    ASSERT_NE(who, nullptr) << object;
    ASSERT_NE(where, nullptr) << marker;
    who->GetTransform().SetPosition(where->GetTransform().Position() + engine::Vector3{0.f, 0.1f, 0.f});
  }
  static int LitLamps() {
    int lit = 0;
    for (const engine::Light* light : CeilingLights()) lit += light->Enabled() ? 1 : 0;
    return lit;
  }
};

TEST_F(MansionLightsTest, ABlackoutSwitchesEveryCeilingLamp) {
  auto* handler = engine::FindObjectOfType<LightsBlackoutHandler>();
  BlackoutManager* manager = BlackoutManager::Instance();
  ASSERT_NE(handler, nullptr);
  ASSERT_NE(manager, nullptr);
  const int lamps = static_cast<int>(CeilingLights().size());
  ASSERT_GT(lamps, 0);
  EXPECT_EQ(handler->LightCount(), static_cast<size_t>(lamps));
  EXPECT_EQ(handler->BulbCount(), static_cast<size_t>(lamps));
  EXPECT_EQ(LitLamps(), lamps) << "the map starts lit";

  manager->Off();
  EXPECT_EQ(LitLamps(), 0);
  manager->On();
  EXPECT_EQ(LitLamps(), lamps);
}

TEST_F(MansionLightsTest, TheLampsFlickerOnlyWithThePlayerAndTheMonsterUpstairs) {
  const int lamps = static_cast<int>(CeilingLights().size());
  // Both start on the ground floor, where the lamps keep burning. The floors are looked at every
  // second and compared every second and a half, so each step waits for both.
  auto wentDark = [&](double seconds) {
    bool dark = false;
    for (double t = 0; t < seconds; t += kStep) {
      Frames(1);
      dark = dark || LitLamps() == 0;
    }
    return dark;
  };
  EXPECT_FALSE(wentDark(3.5)) << "no flicker downstairs";

  StandAt("Player", "Node_2_0");
  EXPECT_FALSE(wentDark(3.5)) << "no flicker upstairs alone";
  StandAt("Enemy_Krasue", "Node_2_1");
  EXPECT_TRUE(wentDark(3.5)) << "the monster came up";

  StandAt("Player", "Node_0_0");
  wentDark(3.5);
  EXPECT_EQ(LitLamps(), lamps) << "lit again once the player is down";
}

TEST_F(MansionLightsTest, TheChaseWarningWaitsHiddenInTheHud) {
  Blink* blink = engine::FindObjectOfType<Blink>();
  ASSERT_NE(blink, nullptr);
  ASSERT_TRUE(blink->run);
  EXPECT_EQ(blink->run->GetGameObject().GetTransform().Parent()->GetGameObject().Name(), "HUD");
  EXPECT_FALSE(blink->run->Enabled());
  EXPECT_FALSE(blink->run->GetText().empty());
}

}  // namespace
