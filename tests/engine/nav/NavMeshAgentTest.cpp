// Agents walking the two-storey house.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Instantiate.h"
#include "tests/engine/nav/NavTestSupport.h"

namespace engine::testing {
namespace {

using namespace house;

using AgentTest = HouseTest;

// Distance over the ground. Height is left out because the agent's y follows the mesh and may
// differ a little from the point asked for.
float Flat(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST_F(AgentTest, WalksNodeToNodeAndStopsAtTheStoppingDistance) {
  NavMeshAgent& agent = MakeAgent({-6.f, 0.f, -6.f});
  agent.SetStoppingDistance(0.5f);
  // The third leg has to go round the wall's end.
  const Vector3 nodes[] = {{-6.f, 0.f, 0.f}, {2.f, 0.f, -6.f}, {-5.f, 0.f, 7.f}, {-8.f, 0.f, 8.f}};
  for (Vector3 node : nodes) {
    SCOPED_TRACE(::testing::Message() << "to " << node);
    ASSERT_TRUE(agent.SetDestination(node));
    // The path is ready when SetDestination returns, so RemainingDistance can be read without
    // running a frame.
    EXPECT_FALSE(agent.PathPending());
    float last = agent.RemainingDistance();
    EXPECT_GT(last, agent.StoppingDistance());
    // At most 15 seconds of frames, so an agent that gets stuck fails the checks below instead of
    // hanging the test.
    for (int frame = 0; frame < 60 * 15 && agent.RemainingDistance() > 0.5f + 1e-3f; ++frame) {
      Frames(1);
      // Measured along the path, the distance may not grow, even on the leg round the wall where
      // the agent at times walks away from the straight line.
      EXPECT_LE(agent.RemainingDistance(), last + 1e-3f);
      last = agent.RemainingDistance();
    }
    Frames(30);  // it stays where it stopped
    EXPECT_NEAR(agent.RemainingDistance(), 0.5f, 0.02f);
    // The last stretch is straight, so the distance along the path and the distance over the
    // ground must agree.
    EXPECT_NEAR(Flat(At(agent), node), 0.5f, 0.05f);
    EXPECT_NEAR(agent.Velocity().Magnitude(), 0.f, 1e-4f);
  }
}

TEST_F(AgentTest, WithoutAStoppingDistanceItEndsOnTheDestination) {
  NavMeshAgent& agent = MakeAgent({-6.f, 0.f, -6.f});
  ASSERT_TRUE(agent.SetDestination({0.f, 0.f, -2.f}));
  ASSERT_TRUE(WalkUntilArrived(agent, 10.0));
  Frames(1);
  EXPECT_NEAR(Flat(At(agent), {0.f, 0.f, -2.f}), 0.f, 0.01f);
  // Exactly: game code waits for RemainingDistance() <= StoppingDistance().
  EXPECT_EQ(agent.RemainingDistance(), 0.f);
  // Arriving does not drop the path; only the remaining distance tells that the walk is over.
  EXPECT_TRUE(agent.HasPath());
}

TEST_F(AgentTest, ClimbsTheStairsToTheUpperFloor) {
  NavMeshAgent& agent = MakeAgent({0.f, 0.f, -8.f});
  ASSERT_TRUE(agent.SetDestination({-5.f, kUpper, 5.f}));
  float previousY = At(agent).y;
  bool arrived = false;
  for (int frame = 0; frame < 60 * 20 && !arrived; ++frame) {
    Frames(1);
    const float y = At(agent).y;
    EXPECT_GE(y, -0.1f);
    EXPECT_LE(y, kUpper + 0.1f);
    // A stair step rises 0.2 m, so 0.3 m in a frame lets the climb pass but catches a snap between
    // floors 3 m apart.
    EXPECT_LT(std::abs(y - previousY), 0.3f) << "a jump in height at frame " << frame;
    previousY = y;
    arrived = agent.RemainingDistance() <= 1e-3f;
  }
  ASSERT_TRUE(arrived);
  EXPECT_NEAR(At(agent).y, kUpper, 0.1f);
  // Flat ignores y, so the 0 in the expected point does not matter; the height was checked just
  // above.
  EXPECT_NEAR(Flat(At(agent), {-5.f, 0.f, 5.f}), 0.f, 0.05f);
}

TEST_F(AgentTest, AHeartHighDestinationUnderTheUpperFloorStaysOnTheGroundFloor) {
  NavMeshAgent& agent = MakeAgent({-5.f, 0.f, -5.f});
  // The point is 1.2 m above the ground floor and 1.8 m below the top of the upper one, so the
  // ground floor is the nearer surface.
  const Vector3 heart{0.f, 1.2f, 5.f};
  ASSERT_TRUE(agent.SetDestination(heart));
  EXPECT_NEAR(agent.Destination().y, 0.f, 0.1f);
  EXPECT_NEAR(Flat(agent.Destination(), heart), 0.f, 0.01f);
  // The end point alone could hide a detour upstairs, so every corner is held to the ground floor
  // too.
  for (Vector3 c : agent.PathCorners()) EXPECT_NEAR(c.y, 0.f, 0.1f);
  ASSERT_TRUE(WalkUntilArrived(agent, 15.0));
  EXPECT_NEAR(At(agent).y, 0.f, 0.1f);
}

TEST_F(AgentTest, DestinationsOffTheMeshAreRefusedAndKeepThePath) {
  NavMeshAgent& agent = MakeAgent({-6.f, 0.f, -6.f});
  ASSERT_TRUE(agent.SetDestination({-6.f, 0.f, 0.f}));
  // The floors end at x = 10, and a height of 20 is 17 m above the upper floor, so neither point
  // has mesh near it.
  EXPECT_FALSE(agent.SetDestination({40.f, 0.f, 0.f}));
  EXPECT_FALSE(agent.SetDestination({0.f, 20.f, 0.f}));
  EXPECT_TRUE(agent.HasPath());
  // The destination still has the z of the first, accepted request.
  EXPECT_NEAR(agent.Destination().z, 0.f, 0.01f);
}

// The ways a warp can meet enabling, disabling and walking. All of them must leave the agent at
// the warp point.
enum class WarpOrder { DisabledThenEnabled, EnabledThenWarpedSameFrame, WhileWalking };

class AgentWarpTest : public HouseTest, public ::testing::WithParamInterface<WarpOrder> {};

TEST_P(AgentWarpTest, EndsAtTheWarpPoint) {
  NavMeshAgent& agent = MakeAgent({-6.f, 0.f, -6.f});
  const Vector3 point{5.f, kUpper, 6.f};
  switch (GetParam()) {
    case WarpOrder::DisabledThenEnabled:
      agent.SetEnabled(false);
      Frames(1);
      // A disabled agent accepts the warp, and enabling it a frame later must not put it back
      // where it was disabled.
      EXPECT_TRUE(agent.Warp(point));
      Frames(1);
      agent.SetEnabled(true);
      break;
    case WarpOrder::EnabledThenWarpedSameFrame:
      agent.SetEnabled(false);
      Frames(1);
      agent.SetEnabled(true);
      // No frame runs between enabling and warping, so the agent must already be able to take the
      // warp.
      EXPECT_TRUE(agent.Warp(point));
      break;
    case WarpOrder::WhileWalking:
      ASSERT_TRUE(agent.SetDestination({-6.f, 0.f, 0.f}));
      Frames(10);
      EXPECT_TRUE(agent.Warp(point));
      // With its old path kept, the agent would set off again from the new place.
      EXPECT_FALSE(agent.HasPath());
      break;
  }
  // A few frames give a late correction or leftover speed the time to show.
  Frames(5);
  EXPECT_NEAR(Vector3::Distance(At(agent), point), 0.f, 0.1f);
  EXPECT_TRUE(agent.IsOnNavMesh());
  EXPECT_EQ(agent.Velocity(), Vector3::Zero());
}

INSTANTIATE_TEST_SUITE_P(Orders, AgentWarpTest,
                         ::testing::Values(WarpOrder::DisabledThenEnabled, WarpOrder::EnabledThenWarpedSameFrame,
                                           WarpOrder::WhileWalking));

TEST_F(AgentTest, WarpOffTheMeshFailsAndLeavesTheAgentWhereItWas) {
  NavMeshAgent& agent = MakeAgent({-6.f, 0.f, -6.f});
  const Vector3 before = At(agent);
  // x = 40 is far outside the house. The position is compared exactly afterwards, so even a small
  // nudge would fail.
  EXPECT_FALSE(agent.Warp({40.f, 0.f, 0.f}));
  EXPECT_EQ(At(agent), before);
  EXPECT_TRUE(agent.IsOnNavMesh());
}

// Metres covered in one second down an open corridor of the ground floor.
float DistanceInOneSecond(NavMeshAgent& agent) {
  const Vector3 start = agent.GetTransform().Position();
  // 14 m is more than the fastest agent here covers in a second, so it is never slowed by nearing
  // its goal.
  EXPECT_TRUE(agent.SetDestination({start.x + 14.f, 0.f, start.z}));
  for (int i = 0; i < 60; ++i) Runtime::Current().Step(1.f / 60.f);
  return Flat(agent.GetTransform().Position(), start);
}

TEST_F(AgentTest, SpeedSetWhileDisabledIsWalkedAtOnceEnabled) {
  // With an acceleration of 120, the expected distances are 1.5 - 2.25 / 240, about 1.49 m, and 6
  // - 36 / 240 = 5.85 m.
  for (float speed : {1.5f, 6.f}) {
    SCOPED_TRACE(speed);
    NavMeshAgent& agent = MakeAgent({-9.f, 0.f, -8.f});
    agent.SetAcceleration(120.f);  // at full speed in a few hundredths of a second
    agent.SetEnabled(false);
    Frames(1);
    agent.SetSpeed(speed);
    agent.SetEnabled(true);
    // Less the ground lost while speeding up: v² / 2a.
    EXPECT_NEAR(DistanceInOneSecond(agent), speed - speed * speed / 240.f, 0.05f);
    // The next pass puts a new agent on the same spot, so this one is removed first.
    Destroy(agent.GetGameObject());
    Frames(1);
  }
}

TEST_F(AgentTest, AccelerationRampsTheSpeedUp) {
  NavMeshAgent& agent = MakeAgent({-9.f, 0.f, -8.f});
  agent.SetSpeed(4.f);
  agent.SetAcceleration(4.f);  // a full second to reach speed: half a second's worth of lost ground
  // From rest at 4 m/s² for one second: half of 4 times 1 squared is 2 m, ending at the full 4
  // m/s.
  EXPECT_NEAR(DistanceInOneSecond(agent), 2.f, 0.1f);
  EXPECT_NEAR(agent.Velocity().Magnitude(), 4.f, 0.1f);
}

TEST_F(AgentTest, StoppedAgentBrakesHoldsItsPathAndWalksOnWhenReleased) {
  NavMeshAgent& agent = MakeAgent({-9.f, 0.f, -8.f});
  const Vector3 destination{4.f, 0.f, -8.f};
  ASSERT_TRUE(agent.SetDestination(destination));
  // Half a second is enough to reach full speed: 3.5 m/s at 8 m/s² takes about 0.44 s.
  Frames(30);
  agent.SetIsStopped(true);
  Frames(40);  // 3.5 m/s at 8 m/s² stops within half a second
  const Vector3 held = At(agent);
  Frames(30);
  EXPECT_EQ(At(agent), held);
  EXPECT_EQ(agent.Velocity(), Vector3::Zero());
  EXPECT_TRUE(agent.HasPath());
  // The goal was 13 m away and under 2 m has been walked, so the path must still have most of its
  // length.
  EXPECT_GT(agent.RemainingDistance(), 5.f);

  agent.SetIsStopped(false);
  ASSERT_TRUE(WalkUntilArrived(agent, 10.0));
  EXPECT_NEAR(Flat(At(agent), destination), 0.f, 0.01f);
}

TEST_F(AgentTest, ResetPathStopsTheAgent) {
  NavMeshAgent& agent = MakeAgent({-9.f, 0.f, -8.f});
  ASSERT_TRUE(agent.SetDestination({4.f, 0.f, -8.f}));
  Frames(20);
  agent.ResetPath();
  // Read before any frame runs: unlike SetIsStopped, a reset stops the agent on the spot without
  // braking.
  const Vector3 held = At(agent);
  Frames(20);
  EXPECT_EQ(At(agent), held);
  EXPECT_FALSE(agent.HasPath());
  EXPECT_EQ(agent.RemainingDistance(), 0.f);
}

TEST_F(AgentTest, TurnsTowardsItsWalkOnlyWhenAskedTo) {
  NavMeshAgent& turning = MakeAgent({-9.f, 0.f, -8.f}, "Turning");
  NavMeshAgent& fixed = MakeAgent({-9.f, 0.f, -6.f}, "Fixed");
  fixed.SetUpdateRotation(false);
  for (NavMeshAgent* agent : {&turning, &fixed})
    ASSERT_TRUE(agent->SetDestination(At(*agent) + Vector3{12.f, 0.f, 0.f}));
  // One second is enough for the right angle from +z to +x, which takes 0.75 s at the default 120
  // degrees per second.
  Frames(60);
  EXPECT_NEAR(Vector3::Angle(turning.GetTransform().Forward(), Vector3::Right()), 0.f, 1.f);
  EXPECT_EQ(fixed.GetTransform().Rotation(), Quaternion::Identity());
}

TEST_F(AgentTest, TurningIsLimitedByTheAngularSpeed) {
  NavMeshAgent& agent = MakeAgent({-9.f, 0.f, -8.f});
  agent.SetAngularSpeed(90.f);
  ASSERT_TRUE(agent.SetDestination({4.f, 0.f, -8.f}));  // a right angle from facing +z
  Frames(30);                                           // half a second: 45 degrees
  EXPECT_NEAR(Vector3::Angle(agent.GetTransform().Forward(), Vector3::Forward()), 45.f, 2.f);
}

TEST_F(AgentTest, MovedFromOutsideItWalksOnFromTheNewPlace) {
  NavMeshAgent& agent = MakeAgent({-6.f, 0.f, -6.f});
  const Vector3 destination{-5.f, 0.f, 7.f};
  ASSERT_TRUE(agent.SetDestination(destination));
  Frames(10);
  // The agent must take up a position written by other code instead of overwriting it with its
  // own, and still reach the old destination.
  agent.GetTransform().SetPosition({8.f, 0.f, 8.f});
  ASSERT_TRUE(WalkUntilArrived(agent, 15.0));
  EXPECT_NEAR(Flat(At(agent), destination), 0.f, 0.01f);
}

TEST_F(AgentTest, BadSettingsAreRefused) {
  NavMeshAgent& agent = MakeAgent({-6.f, 0.f, -6.f});
  // Each refused value leaves the default in place, which is what is read back. Zero is refused
  // for acceleration, and NaN has to be caught on its own account because comparisons such as NaN
  // < 0 are false.
  agent.SetSpeed(-1.f);
  agent.SetAcceleration(0.f);
  agent.SetAngularSpeed(std::nanf(""));
  agent.SetStoppingDistance(-2.f);
  EXPECT_EQ(agent.Speed(), 3.5f);
  EXPECT_EQ(agent.Acceleration(), 8.f);
  EXPECT_EQ(agent.AngularSpeed(), 120.f);
  EXPECT_EQ(agent.StoppingDistance(), 0.f);
}

TEST_F(AgentTest, AnAgentOffTheMeshDoesNothingUntilPutOnIt) {
  NavMeshAgent& agent = MakeAgent({40.f, 0.f, 0.f});
  EXPECT_FALSE(agent.IsOnNavMesh());
  EXPECT_FALSE(agent.SetDestination({0.f, 0.f, 0.f}));
  Frames(5);
  // The agent is not pulled onto the mesh by itself; it stays exactly where it was put until a
  // warp succeeds.
  EXPECT_EQ(At(agent), (Vector3{40.f, 0.f, 0.f}));
  EXPECT_TRUE(agent.Warp({0.f, 0.f, 0.f}));
  EXPECT_TRUE(agent.IsOnNavMesh());
}

// Built on EngineTest and not on HouseTest, so there is no navigation mesh to find.
class NoNavigationTest : public EngineTest {};

TEST_F(NoNavigationTest, AgentsAndQueriesFindNothingWithoutTheService) {
  GameObject& go = GameObject::Create("Agent");
  NavMeshAgent& agent = go.AddComponent<NavMeshAgent>();
  EXPECT_FALSE(agent.SetDestination({1.f, 0.f, 1.f}));
  EXPECT_FALSE(agent.Warp({1.f, 0.f, 1.f}));
  Frames(3);
  EXPECT_FALSE(agent.IsOnNavMesh());
  EXPECT_EQ(go.GetTransform().Position(), Vector3::Zero());
  EXPECT_FALSE(Navigation::ActiveMesh());
  EXPECT_FALSE(Navigation::SamplePosition({0.f, 0.f, 0.f}, 1.f));
  // CalculatePath reports failure through the status of the path it returns, while the queries
  // above give a result that tests false.
  EXPECT_EQ(Navigation::CalculatePath({0.f, 0.f, 0.f}, {1.f, 0.f, 1.f}).status, NavPathStatus::Invalid);
}

}  // namespace
}  // namespace engine::testing
