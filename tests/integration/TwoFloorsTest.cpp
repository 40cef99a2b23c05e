// The platform services together in one small level: two floors joined by stairs, a wall on the
// ground floor with a doorway, and a door trigger in the doorway.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioGroupManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

struct TriggerLog : Component {
  int enters = 0;
  int exits = 0;
  void OnTriggerEnter(Collider&) override { ++enters; }
  void OnTriggerExit(Collider&) override { ++exits; }
};

void Box(Scene& s, const char* name, Vector3 center, Vector3 size, bool trigger = false) {
  GameObject& go = s.CreateObject(name);
  go.GetTransform().SetPosition(center);
  auto& box = go.AddComponent<BoxCollider>();
  box.size = size;
  box.isTrigger = trigger;
}

// Ground 20 x 20 m at 0; the upper floor covers z 12..20 at 3 m; the stairs climb along +Z at
// x 2..4 from z 4 to 12; a wall at x 10 from z 0 to 8 leaves a doorway at z 8..12, where the
// door trigger stands.
void TwoFloors(Scene& s) {
  Box(s, "Ground", {10, -0.1f, 10}, {20, 0.2f, 20});
  Box(s, "Upper", {10, 2.9f, 16}, {20, 0.2f, 8});
  for (int i = 0; i < 15; ++i) {
    const float top = 0.2f * static_cast<float>(i + 1);
    const float tread = 8.f / 15.f;
    Box(s, "Step", {3, top / 2, 4 + tread * (static_cast<float>(i) + 0.5f)}, {2, top, tread});
  }
  Box(s, "Wall", {10, 1.5f, 4}, {0.2f, 3, 8});
  Box(s, "DoorTrigger", {10, 1, 10}, {1, 2, 4}, true);

  GameObject& agent = s.CreateObject("Agent");
  agent.SetLayer(10);  // not walkable geometry
  agent.GetTransform().SetPosition({5, 0, 2});
  auto& capsule = agent.AddComponent<CapsuleCollider>();
  capsule.radius = 0.3f;
  capsule.height = 1.8f;
  capsule.center = {0, 0.9f, 0};
  agent.AddComponent<Rigidbody>().isKinematic = true;
  agent.AddComponent<NavMeshAgent>();
  agent.AddComponent<TriggerLog>();
}

class TwoFloorsTest : public testing::EngineTest {
 protected:
  TwoFloorsTest() {
    InstallPhysics(Rt());
    NavigationOptions nav;
    nav.skipLayers = 1 << 10;
    InstallNavigation(Rt(), nav);
    InstallAudio(Rt(), AudioMode::Headless,
                 {.contentFolder = std::getenv("HORROR_CONTENT_DIR"),
                  .generatedFolders = {HORROR_GENERATED_CONTENT}});
    SceneManager::RegisterCodeScene("TwoFloors", TwoFloors);
    Rt().Scenes().LoadNow("TwoFloors");
    Frames(1);
    agent_ = GameObject::Find("Agent")->GetComponent<NavMeshAgent>();
    log_ = agent_->GetGameObject().GetComponent<TriggerLog>();
  }

  // Walks until the agent stops or the time runs out; returns the remaining distances seen.
  std::vector<float> WalkTo(Vector3 target, double seconds) {
    std::vector<float> remaining;
    EXPECT_TRUE(agent_->SetDestination(target));
    for (double t = 0; t < seconds; t += kStep) {
      Frames(1);
      remaining.push_back(agent_->RemainingDistance());
    }
    return remaining;
  }

  NavMeshAgent* agent_ = nullptr;
  TriggerLog* log_ = nullptr;
};

TEST_F(TwoFloorsTest, AgentGoesAroundTheWallThroughTheDoorTrigger) {
  agent_->SetStoppingDistance(0.5f);
  auto remaining = WalkTo({15, 0, 2}, 20.0);
  ASSERT_FALSE(remaining.empty());
  EXPECT_GT(remaining.front(), 13.f);  // the way round, longer than the 10 m straight line
  EXPECT_LE(remaining.back(), 0.5f + 1e-3f);
  EXPECT_NEAR((agent_->GetTransform().Position() - Vector3{15, 0, 2}).Magnitude(), 0.5f, 0.3f);
  EXPECT_EQ(log_->enters, 1);
  EXPECT_EQ(log_->exits, 1);
}

TEST_F(TwoFloorsTest, AgentClimbsTheStairsToTheUpperFloor) {
  WalkTo({10, 3, 16}, 25.0);
  Vector3 at = agent_->GetTransform().Position();
  EXPECT_NEAR(at.y, 3.f, 0.2f);
  EXPECT_NEAR(at.z, 16.f, 0.6f);
}

TEST_F(TwoFloorsTest, WarpWhileDisabledLandsOnTheUpperFloor) {
  agent_->SetEnabled(false);
  EXPECT_TRUE(agent_->Warp({15, 3, 18}));
  agent_->SetEnabled(true);
  Frames(1);
  EXPECT_NEAR(agent_->GetTransform().Position().y, 3.f, 0.2f);
}

TEST_F(TwoFloorsTest, TheWallStopsARayAndTheDoorTriggerDoesNot) {
  auto blocked = Physics::Raycast({5, 1, 2}, Vector3::Right(), 20.f);
  ASSERT_TRUE(blocked);
  EXPECT_EQ(blocked->collider->GetGameObject().Name(), "Wall");
  EXPECT_NEAR(blocked->point.x, 9.9f, 0.01f);
  auto through = Physics::Raycast({5, 1, 10}, Vector3::Right(), 10.f);
  EXPECT_FALSE(through);
  auto seen = Physics::Raycast({5, 1, 10}, Vector3::Right(), 10.f, Physics::kAllLayers, QueryTriggerInteraction::Collide);
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->collider->GetGameObject().Name(), "DoorTrigger");
}

TEST_F(TwoFloorsTest, ASoundGroupPlaysAndStopsOnTheHeadlessBackend) {
  Transform& at = agent_->GetTransform();
  ASSERT_TRUE(Audio::Groups().PlayAt("door", at));
  Frames(1);
  EXPECT_TRUE(Audio::Groups().IsPlaying("door"));
  Audio::Groups().StopGroup("door");
  Frames(1);
  EXPECT_FALSE(Audio::Groups().IsPlaying("door"));
}

}  // namespace
}  // namespace engine
