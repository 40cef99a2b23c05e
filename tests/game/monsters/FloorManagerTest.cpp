/*
 * Moves a player and monsters between heights and checks how FloorManager turns them into floors,
 * same-floor announcements and a closeness answer. The Listener appends each announcement to a
 * shared list, and the tests compare that list after letting enough time pass for a decision.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/monsters/FloorManager.h"
#include "tests/game/common/CommonTest.h"

namespace {

// Shared by the whole file and outliving each test, so SetUp clears it before the listener is
// registered.
std::vector<bool> announced;
struct Listener : engine::Component {
  void OnSameFloor(bool same) { announced.push_back(same); }
};

class FloorManagerTest : public common_test::CommonTest {
 protected:
  void SetUp() override {
    CommonTest::SetUp();
    announced.clear();
    Messenger::AddObserver<&Listener::OnSameFloor>(Messages::ENEMY_ON_THE_SAME_FLOOR, &listener_);
    engine::GameObject& camera = engine::GameObject::Create("MainCamera");
    camera.SetTag("MainCamera");
    player_ = &camera.GetTransform();
    engine::GameObject& monster = engine::GameObject::Create("Enemy_Krasue");
    monster.SetTag("Enemy");
    krasue_ = &monster.GetTransform();
    floors_ = FloorManager::Instance();
    floors_->krasueT = krasue_;
    // These two bounds make three floors: below 3 is floor 0, from 3 to just under 7 is floor 1,
    // and from 7 up is floor 2.
    floors_->floor1 = 3.f;
    floors_->floor2 = 7.f;
  }

  // Member initialisers run after the CommonTest base is constructed and before SetUp, so the
  // listener exists when SetUp registers it.
  Listener& listener_ = engine::GameObject::Create("Listener").AddComponent<Listener>();
  engine::Transform* player_ = nullptr;
  engine::Transform* krasue_ = nullptr;
  FloorManager* floors_ = nullptr;
};

TEST_F(FloorManagerTest, HeightsAtTheBoundaryBelongToTheUpperFloor) {
  struct Case {
    float y;
    int floor;
  };
  for (Case c : {Case{-1.f, 0}, Case{2.99f, 0}, Case{3.f, 1}, Case{6.99f, 1}, Case{7.f, 2}, Case{40.f, 2}})
    EXPECT_EQ(floors_->GetFloor({0, c.y, 0}), c.floor) << c.y;
}

TEST_F(FloorManagerTest, AnnouncesEveryChangeOfTheSameFloorDecision) {
  Frames(1);  // Start finds the camera
  krasue_->SetPosition({0, 1, 0});
  player_->SetPosition({5, 1.6f, 0});
  Seconds(1.6);
  EXPECT_EQ(announced, (std::vector<bool>{true}));
  player_->SetPosition({5, 5.6f, 0});
  Seconds(1.6);
  EXPECT_EQ(announced, (std::vector<bool>{true, false}));
}

TEST_F(FloorManagerTest, ABriefVisitUpstairsBetweenDecisionsAnnouncesNothing) {
  Frames(1);
  krasue_->SetPosition({0, 1, 0});
  Seconds(1.6);
  ASSERT_EQ(announced, (std::vector<bool>{true}));
  // Up and back down again inside one decision interval.
  player_->SetPosition({0, 5, 0});
  // The visit must fit between two decisions: one has fallen within the first 1.6 s and the next
  // must not fall in this half second. If the decision interval changes, these waits have to
  // change with it.
  Seconds(0.5);
  player_->SetPosition({0, 1, 0});
  Seconds(2.0);
  EXPECT_EQ(announced, (std::vector<bool>{true}));
}

TEST_F(FloorManagerTest, SandboxSkipsTheFloors) {
  GameSession::enemy = Enemy::Sandbox;
  Frames(1);
  // Neither object has been moved, so they share a floor and any decision in these 2 s would have
  // announced true.
  Seconds(2.0);
  EXPECT_TRUE(announced.empty());
}

// Whichever monsters the match chose: any live one on the player's floor counts, and one the
// level left switched off never does. The Krasue waits upstairs; `live` start upstairs too, and
// the last of them comes down to the player.
void ExpectLiveMonstersCount(Enemy enemy, const std::vector<const char*>& live, engine::Transform& krasue,
                             engine::Transform& player, const std::function<void(double)>& seconds) {
  GameSession::enemy = enemy;
  // y = 5 is floor 1 and y = 1.6 is floor 0. The Krasue stays up there throughout, so it cannot
  // cause the announcement.
  krasue.SetPosition({0, 5, 0});
  player.SetPosition({0, 1.6f, 0});
  engine::GameObject& asleep = engine::GameObject::Create("Enemy_Scarecrow");
  asleep.SetTag("Enemy");
  asleep.GetTransform().SetPosition({0, 1, 0});
  asleep.SetActive(false);
  // `live` must hold at least one name, because `last` is dereferenced after the loop.
  engine::GameObject* last = nullptr;
  for (const char* name : live) {
    last = &engine::GameObject::Create(name);
    last->SetTag("Enemy");
    last->GetTransform().SetPosition({10, 5, 0});
  }
  // A first decision of "not the same floor" is no change, so nothing is announced.
  seconds(1.6);
  EXPECT_TRUE(announced.empty()) << "every live monster is upstairs; the one switched off does not count";
  last->GetTransform().SetPosition({10, 0, 0});
  seconds(1.6);
  EXPECT_EQ(announced, (std::vector<bool>{true})) << "one of them came down";
}

TEST_F(FloorManagerTest, AMonsterOfTheLaterOnesCountsOnThePlayersFloor) {
  ExpectLiveMonstersCount(Enemy::Witch, {"Enemy_Witch"}, *krasue_, *player_, [this](double s) { Seconds(s); });
}

TEST_F(FloorManagerTest, AnyOfTheTripleModesThreeCountsOnThePlayersFloor) {
  // With the fixture's Krasue these two make three. Only the Dog, the last name, comes down.
  ExpectLiveMonstersCount(Enemy::Enemy_D1, {"Enemy_Charlie", "Enemy_Dog"}, *krasue_, *player_,
                          [this](double s) { Seconds(s); });
}

TEST_F(FloorManagerTest, CloseMeansStrictlyUnderTwelveMetres) {
  Frames(1);
  player_->SetPosition({0, 0, 0});
  krasue_->SetPosition({12, 0, 0});
  EXPECT_FALSE(floors_->IsEnemyClose());
  krasue_->SetPosition({11.99f, 0, 0});
  EXPECT_TRUE(floors_->IsEnemyClose());
  // The Krasue is still 11.99 m away but does not stand in for the chosen monster.
  GameSession::enemy = Enemy::Charlie;  // no Charlie in this level
  EXPECT_FALSE(floors_->IsEnemyClose());
  GameSession::enemy = Enemy::Scarecrow;  // falls back to the first "Enemy"
  // With the pointer cleared, the answer has to come from the tag; the object found is the same
  // Krasue at 11.99 m.
  floors_->krasueT.Reset();
  EXPECT_TRUE(floors_->IsEnemyClose());
}

}  // namespace
