/*
 * Drives KrasueManager through patrol, chase, search, catch, revive and win in a hall with real
 * physics and navigation. A test loads the hall, wakes the monster, then puts the player in or out
 * of its sight and lets time run. Results are read from the state, the player's camera and the
 * screen fader, and from the log of posted messages, often only the part after a saved position.
 * The hall must be loaded before Wake, since loading creates the monster that reacts to the
 * message.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "game/monsters/BloodHitSpawner.h"
#include "game/monsters/KrasueManager.h"
#include "tests/game/monsters/MonsterTest.h"
#include "tests/support/LogCapture.h"

namespace {

using State = KrasueManager::State;
using monster_test::Hall;
using monster_test::kBehindWall;
using monster_test::kInSight;

class KrasueManagerTest : public monster_test::MonsterTest {
 protected:
  void LoadKrasue(Hall hall = Hall()) {
    // The callback runs while LoadHall loads the scene, so krasue_ is valid once LoadKrasue
    // returns. The scene owns the monster.
    LoadHall(hall, [this](engine::Scene& s) { krasue_ = &MakeMonster<KrasueManager>(s); });
  }
  void Wake() {
    Messenger::Post(Messages::MONSTER_ACTIVATED);
    // The first patrol target is picked within this frame, and tests read it straight after Wake.
    Frames(1);
  }
  // Stands the player in the open and waits for the catch.
  void GetCaught() {
    PutPlayer(kInSight);
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_TRUE(RunUntil([this] { return krasue_->isPlayerDead; }, 15));
  }
  float DistanceToPlayer() const {
    return engine::Vector3::Distance(krasue_->GetTransform().Position(), Player().GetTransform().Position());
  }

  KrasueManager* krasue_ = nullptr;
};

TEST_F(KrasueManagerTest, PatrolsFromNodeToNodeWhileThePlayerIsHidden) {
  LoadKrasue();
  EXPECT_EQ(krasue_->state, State::Patrolling);  // set at start, but nothing moves yet
  EXPECT_FALSE(krasue_->target);
  Wake();
  ASSERT_TRUE(krasue_->target);
  // A set ignores nodes visited twice, so reaching three takes two further distinct nodes out of
  // the hall's four.
  std::set<engine::Transform*> visited{krasue_->target.Get()};
  RunUntil([&] {
    visited.insert(krasue_->target.Get());
    return visited.size() >= 3;
  }, 90);
  EXPECT_GE(visited.size(), 3u);  // each reached node hands over to a new random one
  EXPECT_EQ(krasue_->state, State::Patrolling);
  EXPECT_EQ(Count(Posts(), "CHASE true"), 0u);
}

TEST_F(KrasueManagerTest, ChasesAPlayerInSightAndCatchesThemAtArmsLength) {
  LoadKrasue();
  Wake();
  PutPlayer(kInSight);
  Seconds(0.2);
  EXPECT_EQ(krasue_->state, State::Chasing);
  // Marks the end of the log, so the later comparison covers just what the catch posts, in its
  // exact order.
  const size_t before = Posts().size();
  ASSERT_TRUE(RunUntil([this] { return krasue_->isPlayerDead; }, 15));
  const auto heart = engine::GameObject::Find("Heart")->GetTransform().Position();
  // The limit applies to the squared distance: 2 is about 1.41 m, and the extra 0.3 allows up to
  // about 1.52 m.
  EXPECT_LT((heart - krasue_->raycastOrigin->Position()).SqrMagnitude(), 2.f + 0.3f);
  EXPECT_EQ(PostsSince(before), (std::vector<std::string>{"CHASE false", "DEATH", "INPUT_OFF"}));
  // Counted over the whole log: the chase is announced when it begins, not again on each frame.
  EXPECT_EQ(Count(Posts(), "CHASE true"), 1u);
  EXPECT_EQ(krasue_->state, State::Attack);
  EXPECT_FALSE(krasue_->agent->Enabled());
}

TEST_F(KrasueManagerTest, TheCatchZoomsFadesOutAndEndsInactiveFourSecondsLater) {
  LoadKrasue();
  Wake();
  GetCaught();
  auto* fpsCamera = PlayerCamera().GetGameObject().GetComponent<engine::FirstPersonCamera>();
  EXPECT_FALSE(fpsCamera->Enabled());
  // The checks fall about 0.6, 2.1 and 4.2 s after the catch. By the first the zoom is done and
  // the screen still shown, by the second it is fading out while the attack lasts, and by the
  // third the monster is inactive.
  Seconds(0.6);
  EXPECT_NEAR(PlayerCamera().fieldOfView, 40.f, 0.5f);
  // The face ends up 1 m in front of the view.
  const auto view = PlayerCamera().GetTransform().Position();
  EXPECT_NEAR(engine::Vector3::Distance(view, krasue_->monsterFaceZoomPoint->Position()), 1.f, 0.05f);
  EXPECT_TRUE(Fader().fadeIn);
  Seconds(1.5);
  EXPECT_FALSE(Fader().fadeIn);
  EXPECT_EQ(krasue_->state, State::Attack);
  Seconds(2.1);
  EXPECT_EQ(krasue_->state, State::Inactive);
}

TEST_F(KrasueManagerTest, LosingSightSendsItToWhereThePlayerIsThenBackToPatrol) {
  LoadKrasue();
  Wake();
  PutPlayer(kInSight);
  Seconds(0.3);
  ASSERT_EQ(krasue_->state, State::Chasing);
  // Round the wall's end and on: the search goes to this place, not to where it last saw them.
  const engine::Vector3 hiding{14, 0, 6};
  PutPlayer(hiding);
  Seconds(0.2);
  EXPECT_EQ(krasue_->state, State::CheckLastKnownLocation);
  EXPECT_LT(engine::Vector3::Distance(krasue_->agent->Destination(), hiding), 0.5f);
  PutPlayer(kBehindWall);  // gone again before it arrives
  // Leaving this state should mean arrival, which the distance check below confirms: the monster
  // stands at the first hiding place though the player has moved on.
  ASSERT_TRUE(RunUntil([this] { return krasue_->state != State::CheckLastKnownLocation; }, 40));
  EXPECT_EQ(krasue_->state, State::Patrolling);
  EXPECT_LT(engine::Vector3::Distance(krasue_->GetTransform().Position(), hiding), 1.f);
}

TEST_F(KrasueManagerTest, ADoorBreaksOffTheChase) {
  LoadKrasue();
  Wake();
  PutPlayer(kInSight);
  Seconds(0.3);
  ASSERT_EQ(krasue_->state, State::Chasing);
  const size_t before = Posts().size();
  // The message carries the name of the monster that met the door, which has to match the object
  // name MakeMonster gives by default.
  Messenger::Post(Messages::DOOR_DETECTED, "Enemy_Krasue");
  PutPlayer(kBehindWall);  // so the new patrol does not see them at once
  Seconds(0.15);
  // The first entry is the test's own post, since the position was saved before it.
  EXPECT_EQ(PostsSince(before), (std::vector<std::string>{"DOOR_DETECTED \"Enemy_Krasue\"", "CHASE false"}));
  EXPECT_EQ(krasue_->state, State::Patrolling);
  EXPECT_FALSE(krasue_->isDoorDetected);  // the chase consumed it
}

TEST_F(KrasueManagerTest, AReviveRestartsThePatrolAtTheNodeFarthestFromThePlayer) {
  LoadKrasue();
  Wake();
  GetCaught();
  // Past the four seconds of the catch, so this revive starts from a monster already inactive.
  Seconds(4.5);
  ASSERT_EQ(krasue_->state, State::Inactive);
  // Sets the zoomed value explicitly, so the 60 checked below has to come from the revive.
  PlayerCamera().fieldOfView = 40.f;
  PutPlayer(kBehindWall);
  const size_t before = Posts().size();
  // No frame runs before the next checks, so the handler itself has to move the monster and
  // restore everything. From the player at (-15, 6), the nodes are 18, 20.6, 31.3 and 9 m away;
  // the third is (15, 0, 15).
  Messenger::Post(Messages::REVIVE);
  // (15, 0, 15) is the node farthest from the player behind the wall.
  EXPECT_LT(engine::Vector3::Distance(krasue_->GetTransform().Position(), {15, 0, 15}), 0.3f);
  EXPECT_EQ(krasue_->state, State::Patrolling);
  EXPECT_TRUE(krasue_->agent->Enabled());
  EXPECT_FALSE(krasue_->isPlayerDead);
  EXPECT_TRUE(Fader().fadeIn);
  EXPECT_FLOAT_EQ(PlayerCamera().fieldOfView, 60.f);
  EXPECT_TRUE(PlayerCamera().GetGameObject().GetComponent<engine::FirstPersonCamera>()->Enabled());
  EXPECT_EQ(PostsSince(before), (std::vector<std::string>{"REVIVE", "INPUT_ON", "CHASE false"}));
  Seconds(3);
  EXPECT_GT(engine::Vector3::Distance(krasue_->GetTransform().Position(), {15, 0, 15}), 0.5f);  // on its way
}

// A revive right after the catch: the rest of the catch must not fade the screen out or put
// the monster to sleep, and however many revives come there is one machine.
TEST_F(KrasueManagerTest, AnEarlyReviveIsNotUndoneByTheCatchAndRunsOneMachine) {
  LoadKrasue();
  Wake();
  GetCaught();
  // Early enough that the fade-out and the change to Inactive are still ahead when the revive
  // comes.
  Seconds(0.5);
  Messenger::Post(Messages::REVIVE);
  Messenger::Post(Messages::REVIVE);
  // Outlasts the four seconds of the catch, so any step of it still pending would have shown
  // itself.
  Seconds(5);
  EXPECT_TRUE(Fader().fadeIn);
  EXPECT_NE(krasue_->state, State::Inactive);
  EXPECT_FLOAT_EQ(PlayerCamera().fieldOfView, 60.f);  // the zoom was stopped too
  const size_t before = Posts().size();
  const engine::Transform& body = krasue_->GetTransform();
  // Four metres straight ahead of wherever the patrol has taken it, so the monster sees the player
  // at once.
  PutPlayer(body.Position() + body.Forward() * 4.f);
  ASSERT_TRUE(RunUntil([this] { return krasue_->state == State::Chasing; }, 2));
  Seconds(0.5);
  // Two machines running side by side would each announce the chase and make the count 2.
  EXPECT_EQ(Count(PostsSince(before), "CHASE true"), 1u);
}

TEST_F(KrasueManagerTest, InDoubleModeACatchStopsEveryMonsterUntilTheRevive) {
  KrasueManager* other = nullptr;
  LoadHall({}, [&](engine::Scene& s) {
    krasue_ = &MakeMonster<KrasueManager>(s);
    other = &MakeMonster<KrasueManager>(s, "Enemy_K1", {15, 0, 15});
  });
  Messenger::Post(Messages::MONSTER_ACTIVATED);
  Frames(1);
  other->agent->Warp({15, 0, 15});  // both woke at the one starting position
  GetCaught();
  const auto otherAt = other->GetTransform().Position();
  Seconds(3);
  // This monster did not make the catch, yet it is marked too and stands still; 0.3 m is allowed
  // for coming to rest.
  EXPECT_TRUE(other->isPlayerDead);
  EXPECT_LT(engine::Vector3::Distance(other->GetTransform().Position(), otherAt), 0.3f);
  Messenger::Post(Messages::REVIVE);
  EXPECT_FALSE(other->isPlayerDead);
  EXPECT_EQ(other->state, State::Patrolling);
  const auto revivedAt = other->GetTransform().Position();
  Seconds(3);
  EXPECT_GT(engine::Vector3::Distance(other->GetTransform().Position(), revivedAt), 0.5f);
}

TEST_F(KrasueManagerTest, InThirdPersonTheCatchBloodiesTheBodyAndLeavesTheCamera) {
  GameSession::mkmkmkmkm = cam::third;
  engine::GameObject* body = nullptr;
  LoadHall({}, [&](engine::Scene& s) {
    krasue_ = &MakeMonster<KrasueManager>(s);
    body = &s.CreateObject("Body");
    // The lowercase tag is distinct from "Player", which the hall's own capsule carries.
    body->SetTag("player");
    body->GetTransform().SetPosition(kInSight);
    // Just enough of a controller to hold the flag: a Bool parameter named "die" and a single
    // state.
    auto machine = std::make_shared<engine::AnimatorController>();
    machine->parameters.push_back({.name = "die", .type = engine::AnimatorParameterType::Bool});
    machine->layers.emplace_back().states.emplace_back().name = "Idle";
    body->AddComponent<engine::Animator>().SetController(machine);
    body->AddComponent<BloodHitSpawner>();
  });
  Wake();
  GetCaught();
  EXPECT_TRUE(body->GetComponent<engine::Animator>()->GetBool("die"));
  Seconds(1);
  // In first person the zoom reaches 40 within 0.6 s, so 60 after a full second shows that it
  // never ran.
  EXPECT_FLOAT_EQ(PlayerCamera().fieldOfView, 60.f);
  EXPECT_TRUE(PlayerCamera().GetGameObject().GetComponent<engine::FirstPersonCamera>()->Enabled());
  Messenger::Post(Messages::REVIVE);
  EXPECT_FALSE(body->GetComponent<engine::Animator>()->GetBool("die"));
}

TEST_F(KrasueManagerTest, AWinStopsItForTheRestOfTheLevel) {
  LoadKrasue();
  Wake();
  PutPlayer(kInSight);
  Seconds(0.3);
  Messenger::Post(Messages::WIN);
  const auto at = krasue_->GetTransform().Position();
  Seconds(3);
  EXPECT_EQ(krasue_->state, State::Inactive);
  EXPECT_LT(engine::Vector3::Distance(krasue_->GetTransform().Position(), at), 0.3f);
  // A win also ends in Inactive, but unlike a catch it leaves this flag unset.
  EXPECT_FALSE(krasue_->isPlayerDead);
}

TEST_F(KrasueManagerTest, WithoutPatrolNodesItSaysSoOnceAndSleeps) {
  engine::testing::LogCapture log;
  LoadKrasue({.nodes = false});
  Wake();
  // In plain sight 6 m from the start, so the lack of a chase is due to the monster sleeping.
  PutPlayer(kInSight);
  Seconds(1);
  EXPECT_FALSE(krasue_->isActive);
  // One message over a whole second of frames shows that it is not repeated per frame.
  EXPECT_EQ(log.Count("no patrol node"), 1);
  EXPECT_EQ(Count(Posts(), "CHASE true"), 0u);
}

TEST_F(KrasueManagerTest, TheNearestBoneIsTheClosestTransformWithinTenMetres) {
  LoadKrasue();
  engine::GameObject& body = engine::GameObject::Create("Body");
  auto& arm = engine::GameObject::Create("Arm");
  arm.GetTransform().SetParent(&body.GetTransform());
  arm.GetTransform().SetPosition({3, 0, 0});
  auto& head = engine::GameObject::Create("Head");
  head.GetTransform().SetParent(&arm.GetTransform());
  head.GetTransform().SetPosition({0, 5, 0});
  auto* root = &body.GetTransform();
  // Positions are set in world space: body (0, 0, 0), arm (3, 0, 0), head (0, 5, 0). From (3, 1,
  // 0) the arm is 1 m away, the body 3.16 and the head 5. The head, a grandchild, and the root
  // itself are candidates too. From (40, 0, 0) the nearest is 37 m off, beyond the ten metres,
  // hence null.
  EXPECT_EQ(KrasueManager::GetNearestBone(*root, {3, 1, 0}), &arm.GetTransform());
  EXPECT_EQ(KrasueManager::GetNearestBone(*root, {0, 4, 0}), &head.GetTransform());
  EXPECT_EQ(KrasueManager::GetNearestBone(*root, {-1, 0, 0}), root);
  EXPECT_EQ(KrasueManager::GetNearestBone(*root, {40, 0, 0}), nullptr);
}

}  // namespace
