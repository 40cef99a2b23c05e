/*
 * Two fixtures share the hall and its real navigation. The first releases a rat by enabling its
 * Patrol and checks which target or destination NavAgent pursues, whether a node, the player or a
 * fixed point. The second moves a monster over flat floor and a ramp and checks how
 * RotateAccordingToNavmeshCurvature places and turns a separate model. Both build their objects
 * while the hall loads, so a test has to load before it uses the fixture's pointers.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "game/monsters/NavAgent.h"
#include "game/monsters/Patrol.h"
#include "game/monsters/RotateAccordingToNavmeshCurvature.h"
#include "tests/game/monsters/MonsterTest.h"
#include "tests/support/LogCapture.h"

namespace {

using monster_test::Hall;
using monster_test::kBehindWall;
using monster_test::kInSight;

class NavAgentTest : public monster_test::MonsterTest {
 protected:
  // A rat as a level holds it: agent, NavAgent and a Patrol switched off until released.
  void LoadRat(Hall hall = Hall()) {
    LoadHall(hall, [this](engine::Scene& s) {
      engine::GameObject& rat = s.CreateObject("Rat");
      rat.GetTransform().SetPosition({0, 0, -10});
      rat.AddComponent<engine::NavMeshAgent>().SetStoppingDistance(0.2f);
      navAgent_ = &rat.AddComponent<NavAgent>();
      patrol_ = &rat.AddComponent<Patrol>();
      // Enabling this component is how the tests release the rat; until then it gets no target.
      patrol_->SetEnabled(false);
    });
  }
  engine::NavMeshAgent& Agent() const { return *navAgent_->agent; }

  NavAgent* navAgent_ = nullptr;
  Patrol* patrol_ = nullptr;
};

TEST_F(NavAgentTest, AReleasedRatRoamsBetweenRandomNodes) {
  LoadRat();
  // Lies above the 0.2 m stopping distance set in LoadRat, so an agent that halts just short of a
  // node still counts as having arrived.
  EXPECT_NEAR(navAgent_->targetReachedDistance, 0.3f, 1e-5f);
  Seconds(1);
  EXPECT_FALSE(navAgent_->target);  // nothing until a trigger releases it
  patrol_->SetEnabled(true);
  std::set<engine::Transform*> targets;
  RunUntil([&] {
    // The target may be empty, so it is checked before it is recorded; the set counts distinct
    // nodes only.
    if (navAgent_->target) targets.insert(navAgent_->target.Get());
    return targets.size() >= 3;
  }, 120);
  EXPECT_GE(targets.size(), 3u);
  for (engine::Transform* t : targets) EXPECT_EQ(t->GetGameObject().Tag(), "node");
}

TEST_F(NavAgentTest, TheFollowRoutineTracksAMovingTargetWithinHalfASecond) {
  LoadRat();
  patrol_->SetEnabled(true);
  Seconds(1);
  navAgent_->SetPlayerAsTarget();
  EXPECT_EQ(navAgent_->target.Get(), &Player().GetTransform());
  PutPlayer(kInSight);
  // Just over the half-second refresh. The player moved after becoming the target, so a
  // destination near the new place must have been renewed since.
  Seconds(0.55);
  EXPECT_LT(engine::Vector3::Distance(Agent().Destination(), kInSight), 0.5f);
  // The patrol is over: the target stays the player.
  Seconds(5);
  EXPECT_EQ(navAgent_->target.Get(), &Player().GetTransform());
}

TEST_F(NavAgentTest, APointIsVisitedOnceAndClearsTheTarget) {
  LoadRat();
  navAgent_->SetTargetGO(engine::GameObject::Find("Player"));
  // Gives the follow routine time to be running, so the checks below show that a point really ends
  // it.
  Seconds(0.6);
  navAgent_->SetTargetV3({5, 0, -5});
  EXPECT_FALSE(navAgent_->target);
  EXPECT_LT(engine::Vector3::Distance(Agent().Destination(), {5, 0, -5}), 0.3f);
  // Two half-second rounds: a follow routine still alive would have sent the agent back towards
  // the player.
  Seconds(1);
  EXPECT_LT(engine::Vector3::Distance(Agent().Destination(), {5, 0, -5}), 0.3f);
}

TEST_F(NavAgentTest, WithoutNodesThePatrolSaysSoAndTheRatStays) {
  engine::testing::LogCapture log;
  LoadRat({.nodes = false});
  patrol_->SetEnabled(true);
  Seconds(2);
  EXPECT_EQ(log.Count("cannot patrol"), 1);
  EXPECT_FALSE(navAgent_->target);
  navAgent_->FindNewTarget();  // nothing to pick, nothing happens
  EXPECT_FALSE(navAgent_->target);
}

// The model follows the agent and leans into the slope of the mesh ahead.
class ModelRotationTest : public monster_test::MonsterTest {
 protected:
  void LoadMonster(std::function<void(engine::Scene&)> extra = {}) {
    LoadHall(Hall(), [this, extra](engine::Scene& s) {
      // A ramp rising towards +z east of the wall, 1.5 m over 6 m.
      engine::GameObject& ramp = s.CreateObject("Ramp");
      ramp.GetTransform().SetPosition({15, 0.75f, -8});
      // atan(1.5 / 6) is 14.04 degrees, and the slope is about 6.18 m long, hence the 6.2 m box.
      // The ramp covers roughly z = -11 to -5, so the monster starting at z = -16 has level floor
      // first.
      ramp.GetTransform().SetEulerAngles({-14.04f, 0, 0});
      ramp.AddComponent<engine::BoxCollider>().size = {3, 0.2f, 6.2f};
      engine::GameObject& monster = s.CreateObject("Enemy_Krasue");
      monster.GetTransform().SetPosition({15, 0, -16});
      agent_ = &monster.AddComponent<engine::NavMeshAgent>();
      rotate_ = &monster.AddComponent<RotateAccordingToNavmeshCurvature>();
      engine::GameObject& model = s.CreateObject("Model");
      model.GetTransform().SetParent(&monster.GetTransform(), false);
      rotate_->monsterT = &model.GetTransform();
      if (extra) extra(s);
    });
  }
  // EulerAngles reports 0 to 360, so a small negative tilt reads just below 360; SignedPitch turns
  // 350 into -10.
  float Pitch() const { return rotate_->monsterT->EulerAngles().x; }
  // Degrees of pitch, negative nose down, from the 0..360 angle.
  float SignedPitch() const { return Pitch() > 180.f ? Pitch() - 360.f : Pitch(); }

  engine::NavMeshAgent* agent_ = nullptr;
  RotateAccordingToNavmeshCurvature* rotate_ = nullptr;
};

TEST_F(ModelRotationTest, TheModelStaysLevelOnTheFlatAndTiltsUpARampOverAFewFrames) {
  LoadMonster();
  EXPECT_EQ(rotate_->monsterT->Parent(), nullptr);  // detached at start
  EXPECT_EQ(rotate_->monsterParent.Get(), &agent_->GetTransform());
  // Short of the ramp's foot, so the whole walk is on level floor.
  agent_->SetDestination({15, 0, -13});
  Seconds(1);
  EXPECT_NEAR(SignedPitch(), 0.f, 0.5f);
  // The model is no longer a child of the monster, so matching positions show that the component
  // carries it along.
  EXPECT_LT(engine::Vector3::Distance(rotate_->monsterT->Position(), agent_->GetTransform().Position()), 1e-3f);
  // Up the ramp: nose up (negative pitch about X), reached gradually.
  agent_->SetDestination({15, 1.5f, -5.5f});
  // At a slope of 1 in 4, a height of 0.3 m is reached about 1.2 m up the ramp, while the tilt is
  // still building.
  ASSERT_TRUE(RunUntil([this] { return agent_->GetTransform().Position().y > 0.3f; }, 10));
  const float early = SignedPitch();
  Seconds(0.5);
  // The full slope is about -14 degrees. Being past -10 now, and less tilted in the earlier
  // sample, shows a gradual lean and not a jump.
  EXPECT_LT(SignedPitch(), -10.f);
  EXPECT_GT(early, SignedPitch());
}

TEST_F(ModelRotationTest, WhereNoMeshLiesAheadTheModelKeepsItsRotation) {
  LoadMonster();
  Seconds(0.2);
  rotate_->lookAhead = 40.f;  // far past the hall's edge
  // Both tilted and turned, so levelling out or swinging to another heading would show in the
  // angle.
  const auto held = engine::Quaternion::Euler(10, 45, 0);
  rotate_->monsterT->SetRotation(held);
  Seconds(0.5);
  EXPECT_LT(engine::Quaternion::Angle(rotate_->monsterT->Rotation(), held), 0.01f);
}

TEST_F(ModelRotationTest, FromTheCatchToTheReviveTheModelFacesThePlayer) {
  LoadMonster();
  PutPlayer({20, 0, -16});  // due east of the model
  Messenger::Post(Messages::DEATH);
  // With the agent halted, the turn cannot come from its movement.
  agent_->SetIsStopped(true);
  Seconds(0.2);
  EXPECT_LT(engine::Vector3::Angle(rotate_->monsterT->Forward(), engine::Vector3::Right()), 2.f);
  // A second place shows that the model keeps following the player and does not turn just once at
  // the catch.
  PutPlayer({15, 0, -20});  // due south
  Seconds(0.2);
  EXPECT_LT(engine::Vector3::Angle(rotate_->monsterT->Forward(), engine::Vector3::Back()), 2.f);
  Messenger::Post(Messages::REVIVE);
  agent_->SetIsStopped(false);
  // The player is still to the south, so facing north shows that the revive has released the model
  // to follow the agent again.
  agent_->SetDestination({15, 0, -13});  // north again, short of the ramp
  Seconds(1);
  EXPECT_LT(engine::Vector3::Angle(rotate_->monsterT->Forward(), engine::Vector3::Forward()), 2.f);
}

}  // namespace
