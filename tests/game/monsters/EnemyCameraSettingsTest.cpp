/*
 * Checks how a monster's view camera is laid out on the screen for the chosen enemy, and how the
 * vision message switches that camera and its light. Each test builds a view with known viewport
 * values, lets a frame run so that the component can act, and then reads the camera back. A view
 * under a switched-off monster must not react to the message.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SelectionTest.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/common/GameSession.h"
#include "game/common/Messenger.h"
#include "game/monsters/EnemyCameraSettings.h"
#include "game/monsters/EnemyParent.h"

namespace selection_test {
namespace {

class EnemyCameraSettingsTest : public SelectionTest {
 protected:
  // A monster-view camera, off as in the scene, with the viewport values of both wide modes.
  EnemyCameraSettings& MakeView(engine::GameObject& at) {
    auto& camera = at.AddComponent<engine::Camera>();
    camera.SetEnabled(false);
    // This rectangle matches none of the expected ones, so a mode that left the camera untouched
    // would fail, including those that want the full screen.
    camera.rect = {0.3f, 0.3f, 0.3f, 0.3f};
    auto& settings = at.AddComponent<EnemyCameraSettings>();
    settings.cam = &camera;
    settings.shift = 0.5f;
    settings.shift2 = 0.66f;
    settings.bb = 0.1f;
    settings.cc = 0.34f;
    settings.dd = 0.8f;
    return settings;
  }
};

TEST_F(EnemyCameraSettingsTest, TheWideModesLayTheViewsSideBySide) {
  struct Case {
    Enemy enemy;
    engine::CameraRect rect;
  };
  // Double takes only its x from shift and keeps full size; Enemy_D1 takes x from shift2 and the
  // rest from bb, cc and dd. With 0.66 + 0.34 = 1 its view ends at the right edge.
  for (Case c : {Case{Enemy::Double, {0.5f, 0.f, 1.f, 1.f}}, Case{Enemy::Enemy_D1, {0.66f, 0.1f, 0.34f, 0.8f}},
                 Case{Enemy::Krasue, {0.f, 0.f, 1.f, 1.f}}, Case{Enemy::Dog, {0.f, 0.f, 1.f, 1.f}}}) {
    GameSession::enemy = c.enemy;
    auto& view = MakeView(engine::GameObject::Create("EnemyCamera"));
    Frames(1);
    EXPECT_EQ(view.cam->rect, c.rect) << EnumName(c.enemy);
  }
}

TEST_F(EnemyCameraSettingsTest, TheMonsterViewSwitchesTheCameraAndItsLight) {
  auto& monster = engine::GameObject::Create("Enemy_Krasue");
  auto& viewObject = engine::GameObject::Create("EnemyCamera");
  viewObject.GetTransform().SetParent(&monster.GetTransform(), false);
  auto& view = MakeView(viewObject);
  // The monster is off while its component is added, so enemyCamera is already set when switching
  // it on starts the component.
  monster.SetActive(false);
  monster.AddComponent<EnemyParent>().enemyCamera = view.cam;
  monster.SetActive(true);
  Frames(1);
  auto* light = viewObject.GetComponent<engine::Light>();
  ASSERT_NE(light, nullptr);
  EXPECT_FALSE(light->Enabled());

  Messenger::Post(Messages::GHOST_VISION, true);
  Frames(1);
  EXPECT_TRUE(view.cam->Enabled());
  EXPECT_TRUE(light->Enabled());
  Messenger::Post(Messages::GHOST_VISION, false);
  Frames(1);
  EXPECT_FALSE(view.cam->Enabled());
  EXPECT_FALSE(light->Enabled());
}

TEST_F(EnemyCameraSettingsTest, AnUnchosenMonsterKeepsItsViewShut) {
  auto& monster = MakeInactive("Enemy_Dog");
  auto& viewObject = engine::GameObject::Create("EnemyCamera");
  viewObject.GetTransform().SetParent(&monster.GetTransform(), false);
  auto& view = MakeView(viewObject);
  Frames(1);
  // The view is a child of an inactive monster, so it is inactive too, and its camera must stay
  // off even though the message asks for it.
  Messenger::Post(Messages::GHOST_VISION, true);
  Frames(1);
  EXPECT_FALSE(view.cam->Enabled());
}

}  // namespace
}  // namespace selection_test
