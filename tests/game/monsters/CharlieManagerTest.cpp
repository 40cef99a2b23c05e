/*
 * Drives the portal-travelling monster through a hall and watches it from outside: its state, its
 * position, the messages it posts, the trips it logs and the global shader value that fades it.
 * LoadCharlie builds the hall with its portals and the monster, Wake activates it, and the tests
 * then let time run until a trip, chase or catch happens. Random choices of portal are not fixed
 * in advance, so the tests read from the log which portal was taken and work out the rest from
 * that.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Shader.h"
#include "game/common/GameSession.h"
#include "game/monsters/CharlieManager.h"
#include "game/monsters/CharliePortal.h"
#include "tests/game/monsters/MonsterTest.h"
#include "tests/support/LogCapture.h"

namespace {

using State = CharlieManager::State;
using monster_test::Hall;
using monster_test::kBehindWall;
using monster_test::kInSight;

// Two portals in the south half of the hall, their entry points 2 m in front of them.
constexpr engine::Vector3 kWestPortal{-15, 0, -16};
constexpr engine::Vector3 kEastPortal{15, 0, -16};
constexpr engine::Vector3 kEntryOffset{0, 0, 2};

class CharlieManagerTest : public monster_test::MonsterTest {
 protected:
  void SetUp() override {
    MonsterTest::SetUp();
    // Set before the hall is loaded, since a portal switches itself off when the match's enemy
    // does not travel through portals.
    GameSession::enemy = Enemy::Charlie;
  }

  void LoadCharlie(std::vector<engine::Vector3> portals = {kWestPortal, kEastPortal}, Hall hall = Hall()) {
    LoadHall(hall, [this, portals](engine::Scene& s) {
      // Names follow the order of the list, so in the default hall Portal_0 is the west one and
      // Portal_1 the east one. Tests rely on this to turn a logged name back into a position.
      for (size_t i = 0; i < portals.size(); ++i) MakePortal(s, "Portal_" + std::to_string(i), portals[i]);
      charlie_ = &MakeMonster<CharlieManager>(s, "Enemy_Charlie");
    });
  }

  static void MakePortal(engine::Scene& s, const std::string& name, engine::Vector3 at) {
    engine::GameObject& portal = s.CreateObject(name);
    portal.SetTag("portal");
    portal.GetTransform().SetPosition(at);
    portal.AddComponent<CharliePortal>().entryPoint = &Child(s, portal, "EntryPoint", kEntryOffset);
  }

  void Wake() {
    Messenger::Post(Messages::MONSTER_ACTIVATED);
    Frames(1);
  }

  // The portals named by one kind of event, in the order logged, so the size is also the number of
  // such events so far.
  std::vector<std::string> Trips(const char* event) const {
    std::vector<std::string> portals;
    for (const auto& line : Logged("monster"))
      if (line["event"] == event) portals.push_back(line["portal"]);
    return portals;
  }

  // 0.6 is the monster fully shown and values near 0 are faded out. -1 means that the value was
  // never set.
  static float Transparency() { return engine::Shader::GetGlobalFloat(CharlieManager::kTransparency).value_or(-1.f); }

  CharlieManager* charlie_ = nullptr;
};

TEST_F(CharlieManagerTest, WithTwoPortalsEveryTripGoesInAtTheOtherAndOutOfTheOneItLeft) {
  LoadCharlie();
  Wake();
  EXPECT_FLOAT_EQ(Transparency(), 0.6f);
  // Waiting for the third way out guarantees that the three trips have both their ends logged.
  ASSERT_TRUE(RunUntil([this] { return Trips("portal-out").size() >= 3; }, 150));
  const auto in = Trips("portal-in");
  const auto out = Trips("portal-out");
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NE(in[i], out[i]);
    if (i > 0) {
      // Going in at A means coming out at B. B is then the portal just left, so the next walk can
      // lead only to A again.
      EXPECT_EQ(in[i], in[0]);  // back to the portal it first walked to
    }
  }
  EXPECT_EQ(Count(Posts(), "CHASE true"), 0u);
}

TEST_F(CharlieManagerTest, ItFadesOutIntoAPortalAndInOutOfTheNext) {
  LoadCharlie();
  Wake();
  ASSERT_TRUE(RunUntil([this] { return !Trips("portal-in").empty(); }, 60));
  EXPECT_FALSE(charlie_->agent->Enabled());
  // The fade takes 3 s from 0.6 to 0, so 1.5 s leaves 0.3. The way out mirrors it: 0.3 after 1.5
  // s, and the full 0.6 once 3.1 s have passed.
  Seconds(1.5);
  EXPECT_NEAR(Transparency(), 0.3f, 0.05f);  // half-way in
  ASSERT_TRUE(RunUntil([this] { return !Trips("portal-out").empty(); }, 2));
  EXPECT_LT(Transparency(), 0.05f);
  // It comes out where the other portal stands and walks out to its entry point.
  const engine::Vector3 other = Trips("portal-out")[0] == "Portal_0" ? kWestPortal : kEastPortal;
  EXPECT_LT(engine::Vector3::Distance(charlie_->GetTransform().Position(), other), 0.3f);
  Seconds(1.5);
  EXPECT_NEAR(Transparency(), 0.3f, 0.05f);
  Seconds(1.6);
  EXPECT_FLOAT_EQ(Transparency(), 0.6f);
  // The agent stays off for the whole passage and returns only when the monster has walked out to
  // the entry point.
  EXPECT_TRUE(charlie_->agent->Enabled());
  EXPECT_LT(engine::Vector3::Distance(charlie_->GetTransform().Position(), other + kEntryOffset), 0.3f);
}

TEST_F(CharlieManagerTest, ThePairNeverWalksToThePortalJustLeftNorReappearsWhereItWentIn) {
  // A third portal leaves a real choice, where two would force each pair.
  LoadCharlie({kWestPortal, kEastPortal, {15, 0, 15}});
  // The choice is random, so many draws are needed to make a forbidden pair likely to show.
  for (int i = 0; i < 60; ++i) {
    charlie_->GetPortalsPair();
    EXPECT_NE(charlie_->targetWalkingPortal, charlie_->targetTeleportingPortal);
    EXPECT_NE(charlie_->targetWalkingPortal, charlie_->previousTeleportingPortal);
    // Moves the history on as a trip does: the portal it came out of is the one just left at the
    // next draw.
    charlie_->previousTeleportingPortal = charlie_->targetTeleportingPortal;
  }
}

TEST_F(CharlieManagerTest, APlayerBesideAPortalIsNotSeenUntilTheTripEnds) {
  LoadCharlie();
  Wake();
  ASSERT_TRUE(RunUntil([this] { return !Trips("portal-in").empty(); }, 60));
  // With two portals the exit is the one it did not enter.
  const engine::Vector3 exit = Trips("portal-in")[0] == "Portal_0" ? kEastPortal : kWestPortal;
  PutPlayer(exit + engine::Vector3{0, 0, 5});  // in the open, in front of where it comes out
  // Fading in and out takes about 3 s each, so 5.5 s is still inside the trip. The 2 s allowed
  // afterwards reach past its end, when the player must be noticed.
  Seconds(5.5);
  EXPECT_EQ(charlie_->state, State::Patrolling);
  EXPECT_EQ(Count(Posts(), "CHASE true"), 0u);
  ASSERT_TRUE(RunUntil([this] { return charlie_->state == State::Chasing; }, 2));
}

TEST_F(CharlieManagerTest, TheCatchEndsTheMachineAtOnceAndFadesTheScreenOut) {
  LoadCharlie();
  Wake();
  PutPlayer(charlie_->GetTransform().Position() + engine::Vector3{0, 0, 5});
  // Counted here so that only messages posted from now on are compared.
  const size_t before = Posts().size();
  ASSERT_TRUE(RunUntil([this] { return charlie_->isPlayerDead; }, 20));
  EXPECT_EQ(charlie_->state, State::Inactive);
  const auto posts = PostsSince(before);
  ASSERT_GE(posts.size(), 3u);
  // Only the tail is compared, because the chase posts messages of its own before the catch. The
  // order matters: the chase ends before the death is announced, and the input goes last.
  EXPECT_EQ(std::vector<std::string>(posts.end() - 3, posts.end()),
            (std::vector<std::string>{"CHASE false", "DEATH", "INPUT_OFF"}));
  EXPECT_FALSE(charlie_->agent->Enabled());
  // 1.9 s and 2.1 s after the catch bracket the moment when the screen starts to fade out, at
  // about 2 s.
  Seconds(1.9);
  EXPECT_TRUE(Fader().fadeIn);
  Seconds(0.2);
  EXPECT_FALSE(Fader().fadeIn);
}

TEST_F(CharlieManagerTest, AReviveBringsItOutAtThePortalFarthestFromThePlayer) {
  LoadCharlie();
  Wake();
  PutPlayer(charlie_->GetTransform().Position() + engine::Vector3{0, 0, 5});
  ASSERT_TRUE(RunUntil([this] { return charlie_->isPlayerDead; }, 20));
  // 6 m from the west portal and some 30 m from the east one, so the farthest is not in doubt.
  PutPlayer(kWestPortal + engine::Vector3{0, 0, 6});
  Messenger::Post(Messages::REVIVE);
  // No frame runs after the post, so the revive has to finish its work inside the message. It
  // places the monster at the entry point, not in the portal itself.
  EXPECT_LT(engine::Vector3::Distance(charlie_->GetTransform().Position(), kEastPortal + kEntryOffset), 0.3f);
  EXPECT_EQ(charlie_->state, State::Patrolling);
  EXPECT_TRUE(charlie_->agent->Enabled());
  EXPECT_FLOAT_EQ(Transparency(), 0.6f);
}

// A level with one portal: no pair can be drawn, so it walks the nodes as the Krasue does
// instead of drawing for ever, and the level hears of it once, at load.
TEST_F(CharlieManagerTest, WithFewerThanTwoPortalsItWalksTheNodesAndSaysSoOnce) {
  // Must exist before the level loads, as the message is written during loading.
  engine::testing::LogCapture log;
  LoadCharlie({kWestPortal});
  EXPECT_EQ(log.Count("portal(s), not two"), 1);
  Wake();
  std::set<engine::Transform*> visited;
  // The outcome of the wait is not used: the size check below reports a monster that never changed
  // its target.
  RunUntil([&] {
    if (charlie_->target) visited.insert(charlie_->target.Get());
    return visited.size() >= 2;
  }, 60);
  EXPECT_GE(visited.size(), 2u);
  EXPECT_TRUE(Trips("portal-in").empty());
  // Counted a second time after the walk, to show that choosing nodes does not repeat the message.
  EXPECT_EQ(log.Count("portal(s), not two"), 1);
}

TEST_F(CharlieManagerTest, PortalsStayOnlyInTheMatchesOfTheMonstersThatTravelThroughThem) {
  const struct {
    Enemy enemy;
    bool stays;
  } cases[] = {{Enemy::Charlie, true}, {Enemy::Double, true},  {Enemy::Enemy_D1, true}, {Enemy::Tovi, true},
               {Enemy::Enemy_C6, true}, {Enemy::Krasue, false}, {Enemy::Dog, false},     {Enemy::Enemy_C7, false}};
  for (const auto& c : cases) {
    // The portal decides as soon as its component is added, without a frame, so the enemy has to
    // be set first.
    GameSession::enemy = c.enemy;
    engine::GameObject& portal = engine::GameObject::Create("Portal");
    portal.AddComponent<CharliePortal>();
    EXPECT_EQ(portal.ActiveSelf(), c.stays) << EnumName(c.enemy);
  }
}

}  // namespace
