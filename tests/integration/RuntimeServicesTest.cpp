// The services of a runtime belong to it: built one after the other, two runtimes share no
// service state, and a runtime with nothing installed answers from every headless backend.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/NullRenderer.h"
#include "engine/services/Advertising.h"
#include "engine/services/Reachability.h"
#include "engine/ui/EventSystem.h"

namespace engine::testing {
namespace {

// Builds two runtimes in turn in a single test. The first gets its services installed with unusual
// settings, changes their state and is destroyed at the end of its block; the second gets none,
// yet the same static calls must answer with defaults. Those calls, such as Physics::Raycast and
// Audio::Service(), name no runtime, so the block keeps the two lives from overlapping.
constexpr float kStep = 1.f / 60.f;

void MakeFloor() {
  GameObject& floor = GameObject::Create("Floor");
  floor.GetTransform().SetLocalScale({20.f, 1.f, 20.f});
  floor.GetTransform().SetPosition({0.f, -0.5f, 0.f});
  floor.AddComponent<BoxCollider>();
}

bool HitsTheFloor() { return Physics::Raycast({0.f, 5.f, 0.f}, Vector3::Down()).has_value(); }

TEST(RuntimeServicesTest, TwoRuntimesOneAfterTheOtherShareNoServiceState) {
  {
    Runtime first;
    InstallAudio(first, AudioMode::Headless, {.groupsFile = {}});
    InstallPhysics(first);
    InstallNavigation(first);
    InstallInput(first).AddSource<ScriptedInput>().SetScreenSize({640.f, 480.f});
    InstallEventSystem(first);
    InstallAds(first, {.outcome = AdOutcome::NoFill});
    InstallReachability(first, false);
    MakeFloor();
    Audio::Service().SetMasterVolume(0.25f);
    Advertising::Service().ShowBanner();
    Renderer::Current().Globals().keywords.insert("FOG");
    first.Step(kStep);
    // These assertions show that the first runtime really held the state; without them the checks
    // on the second could pass because nothing had ever been set.
    ASSERT_TRUE(HitsTheFloor());
    ASSERT_NE(Navigation::ActiveMesh(), nullptr);
    ASSERT_EQ(Screen::Size(), Vector2(640.f, 480.f));
    ASSERT_EQ(NullRenderer::Current()->FramesDrawn(), 1);
  }

  Runtime second;
  // The same floor stands here again, so a ray that misses it speaks for the headless physics and
  // not for an empty scene.
  MakeFloor();
  ASSERT_NE(NullRenderer::Current(), nullptr);
  second.Step(kStep);
  EXPECT_FALSE(HitsTheFloor()) << "headless physics";
  EXPECT_EQ(Navigation::ActiveMesh(), nullptr) << "headless navigation";
  EXPECT_EQ(Screen::Size(), kDefaultScreenSize);
  EXPECT_FLOAT_EQ(Audio::Service().MasterVolume(), 1.f);
  EXPECT_NE(Audio::Headless(), nullptr);
  EXPECT_FALSE(Advertising::Service().BannerShown());
  EXPECT_EQ(Advertising::Service().Options().outcome, AdOutcome::Watched);
  EXPECT_TRUE(Reachability::IsOnline());
  EXPECT_TRUE(Renderer::Current().Globals().keywords.empty());
  // Each runtime is stepped once, so a frame counter carried over from the first would read 2
  // here.
  EXPECT_EQ(NullRenderer::Current()->FramesDrawn(), 1) << "this runtime's frame only";
  EXPECT_EQ(EventSystem::Current().PressedObject(EventSystem::kMousePointer), nullptr);
}

}  // namespace
}  // namespace engine::testing
