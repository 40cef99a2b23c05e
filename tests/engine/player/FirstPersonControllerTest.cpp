/*
 * Drives a whole first-person player through scripted input over simple box floors and checks
 * where it ends up. The fixture builds the floor, the stairs and the player with its camera; a
 * test then sets a move, lets simulated time pass and compares positions before and after.
 * Scripted input stays in force until it is changed, so later phases of a test go on with the same
 * move. A last test covers the event handler on its own, without physics.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/player/ControllerEventHandler.h"
#include "engine/player/FirstPersonCamera.h"
#include "engine/player/FirstPersonController.h"
#include "engine/player/FirstPersonInput.h"
#include "engine/player/FootstepHandler.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class FirstPersonControllerTest : public testing::EngineTest {
 protected:
  FirstPersonControllerTest() { InstallPhysics(Rt()); }

  void Box(Vector3 center, Vector3 size) {
    GameObject& go = GameObject::Create("Box");
    go.GetTransform().SetPosition(center);
    go.AddComponent<BoxCollider>().size = size;
  }

  // A floor at 0 and, from x = 2, a flight of 20 steps of 0.2 m over 8 m up to a landing at 4 m
  // that runs on to x = 18.
  void Stairs() {
    // Centred at -0.1 and 0.2 thick, so its top is at 0. It runs from x = -10 to 30, under the
    // stairs and beyond the landing.
    Box({10, -0.1f, 0}, {40, 0.2f, 4});
    for (int i = 0; i < 20; ++i) {
      float top = 0.2f * static_cast<float>(i + 1);
      // Each step is a solid block from the floor to its top. The first spans x 2.0 to 2.4 with
      // its top at 0.2, the last 9.6 to 10.0 with its top at 4.0, level with the landing.
      Box({2.f + 0.4f * static_cast<float>(i) + 0.2f, top / 2, 0}, {0.4f, top, 4});
    }
    Box({14, 3.9f, 0}, {8, 0.2f, 4});
  }

  // The position is the middle of the body, which rests 0.9 above the ground, so a start at y = 1
  // drops the player slightly onto a floor at 0.
  FirstPersonController& Player(Vector3 at) {
    GameObject& go = GameObject::Create("Player");
    go.SetActive(false);  // everything in place before Awake
    go.GetTransform().SetPosition(at);
    go.AddComponent<CharacterController>();
    go.AddComponent<FirstPersonInput>();
    go.AddComponent<FootstepHandler>();
    GameObject& cam = GameObject::Create("MainCamera");
    // The camera hangs under the player before the player is switched on, so the controller can
    // find it when it wakes.
    cam.GetTransform().SetParent(&go.GetTransform(), false);
    cam.GetTransform().SetLocalPosition({0, 0.7f, 0});
    cam.AddComponent<FirstPersonCamera>();
    auto& controller = go.AddComponent<FirstPersonController>();
    go.SetActive(true);
    return controller;
  }
};

TEST_F(FirstPersonControllerTest, WalksUpTheStairsToTheLanding) {
  Stairs();
  auto& player = Player({0, 1.0f, 0});
  player.GetGameObject().GetComponent<FirstPersonInput>()->SetScriptedMove(Vector3::Right());
  Seconds(6.0);
  Vector3 at = player.GetTransform().Position();
  // The landing starts at x = 10, so passing 12 means the player has left the last step and walks
  // on the flat.
  EXPECT_GT(at.x, 12.f);
  EXPECT_NEAR(at.y, 4.f + 0.9f, 0.2f);  // standing on the landing: half the body above it
}

TEST_F(FirstPersonControllerTest, PauseHoldsThePlayerStillAndRunIsFaster) {
  Box({0, -0.1f, 0}, {100, 0.2f, 100});
  auto& player = Player({0, 1.0f, 0});
  auto* input = player.GetGameObject().GetComponent<FirstPersonInput>();
  // Without this the remaining fall would count as movement in the pause check, which compares the
  // whole position.
  Seconds(0.5);  // settle on the floor
  input->SetScriptedMove(Vector3::Forward());
  // The move is already set, so standing still here is the work of the pause and not of missing
  // input.
  player.SetPaused(true);
  Vector3 before = player.GetTransform().Position();
  Seconds(1.0);
  EXPECT_NEAR((player.GetTransform().Position() - before).Magnitude(), 0.f, 1e-4f);

  player.SetPaused(false);
  before = player.GetTransform().Position();
  // Over one second the distance equals the speed, so it can be compared with walkSpeed directly.
  // The tolerance leaves room for getting up to speed.
  Seconds(1.0);
  float walked = player.GetTransform().Position().z - before.z;
  EXPECT_NEAR(walked, player.walkSpeed, 0.15f);
  ASSERT_TRUE(player.presets.SetState("Run", true));
  before = player.GetTransform().Position();
  Seconds(1.0);
  EXPECT_GT(player.GetTransform().Position().z - before.z, walked * 1.5f);
  // An unknown state name is refused with false.
  EXPECT_FALSE(player.presets.SetState("Fly", true));
}

TEST_F(FirstPersonControllerTest, WithItsInputOffThePlayerOnlyFalls) {
  Box({0, -0.1f, 0}, {100, 0.2f, 100});
  auto& player = Player({0, 3.0f, 0});
  auto* input = player.GetGameObject().GetComponent<FirstPersonInput>();
  input->SetScriptedMove(Vector3::Forward());
  // The scripted move is set before the input is switched off and is kept meanwhile: once it is on
  // again below, the player walks without being told anew.
  input->SetEnabled(false);
  Seconds(1.5);
  const Vector3 landed = player.GetTransform().Position();
  EXPECT_NEAR(landed.y, 0.9f, 0.1f) << "still falls to the floor";
  EXPECT_NEAR(landed.z, 0.f, 1e-4f) << "takes no step";

  input->SetEnabled(true);
  Seconds(1.0);
  EXPECT_NEAR(player.GetTransform().Position().z - landed.z, player.walkSpeed, 0.15f);
}

TEST_F(FirstPersonControllerTest, ACameraSwitchedOffKeepsTheTurnGivenFromOutside) {
  auto& player = Player({0, 1.0f, 0});
  FirstPersonCamera* camera = player.Camera();
  camera->SetEnabled(false);
  const Quaternion towardsTheMonster = Quaternion::Euler(-20.f, 150.f, 0.f);
  // A disabled camera must not write its own look over this turn in the frames that follow.
  camera->GetTransform().SetLocalRotation(towardsTheMonster);
  Frames(3);
  EXPECT_EQ(camera->GetTransform().LocalRotation(), towardsTheMonster);

  camera->SetEnabled(true);
  Frames(1);
  // No look was ever given to this player, so its own look is straight ahead.
  EXPECT_EQ(camera->GetTransform().LocalRotation(), Quaternion::Euler(0.f, 0.f, 0.f)) << "the player's own look again";
}

TEST_F(FirstPersonControllerTest, LookStaysWithinTheCameraLimits) {
  auto& player = Player({0, 1.0f, 0});
  // Pitch limits are given with the larger value first, yaw limits with the smaller first. Look
  // takes yaw, then pitch: 90 and 80 end at 45 and 30, their negatives at -45 and -20.
  player.Camera()->pitchLimits = {30.f, -20.f};
  player.Camera()->yawLimits = {-45.f, 45.f};
  player.Look(90.f, 80.f);
  EXPECT_FLOAT_EQ(player.Yaw(), 45.f);
  EXPECT_FLOAT_EQ(player.Pitch(), 30.f);
  player.Look(-90.f, -80.f);
  EXPECT_FLOAT_EQ(player.Yaw(), -45.f);
  EXPECT_FLOAT_EQ(player.Pitch(), -20.f);
}

TEST_F(FirstPersonControllerTest, FootstepsSoundAtTheirIntervalOnEnabledEffects) {
  Box({0, -0.1f, 0}, {100, 0.2f, 100});
  auto& player = Player({0, 1.0f, 0});
  auto* steps = player.GetGameObject().GetComponent<FootstepHandler>();
  GameObject& speaker = GameObject::Create("Speaker");
  // The speaker starts bare, so this call also has to give it the effects component fetched on the
  // next line.
  steps->SetFootstepEffectsEnabled(speaker, true);
  auto* effects = speaker.GetComponent<FootstepEffects>();
  Seconds(0.5);
  player.GetGameObject().GetComponent<FirstPersonInput>()->SetScriptedMove(Vector3::Forward());
  steps->stepInterval = 0.3f;
  Seconds(3.0);
  // Three seconds at an interval of 0.3 make 10 steps, give or take one for where the first falls.
  EXPECT_NEAR(effects->steps, 10, 1);
  steps->SetFootstepEffectsEnabled(speaker, false);
  int before = effects->steps;
  // The player is still walking, so an unchanged count comes from the effects being off.
  Seconds(1.0);
  EXPECT_EQ(effects->steps, before);
}

TEST(ControllerEventHandlerTest, ValuesBelongToTheirProvider) {
  Runtime rt;
  GameObject& go = GameObject::Create("Player");
  auto& handler = go.AddComponent<ControllerEventHandler>();
  auto& other = go.AddComponent<FirstPersonInput>();
  bool stored = false;
  EXPECT_FALSE(handler.Get("PauseWrapper"));
  // With no provider registered there is nothing to store the value in, so setting it reports
  // false.
  EXPECT_FALSE(handler.Set("PauseWrapper", true));
  // The handler keeps no value itself: it calls this getter and setter, which work on the local
  // variable. The component passed as owner is the one that can unregister them.
  handler.Register("PauseWrapper", handler, {[&] { return stored; }, [&](bool v) { stored = v; }});
  EXPECT_TRUE(handler.Set("PauseWrapper", true));
  EXPECT_EQ(handler.Get("PauseWrapper"), true);
  handler.Unregister("PauseWrapper", other);  // not its value
  EXPECT_TRUE(handler.Get("PauseWrapper"));
  handler.Unregister("PauseWrapper", handler);
  EXPECT_FALSE(handler.Get("PauseWrapper"));
}

}  // namespace
}  // namespace engine
