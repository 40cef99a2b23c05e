/*
 * Takes a dog monster through patrol, chase, catch, meat and revive in the test hall, steering it
 * by where the player stands, which messages are posted and how much game time passes. Each test
 * loads and wakes a new dog, then reads its state, its agent and the messages posted after a
 * marked point. The player's position decides what the dog can see, so it is set before the time
 * that depends on it runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/common/GameSession.h"
#include "game/monsters/DogManager.h"
#include "tests/game/monsters/MonsterTest.h"

namespace {

using State = DogManager::State;
using monster_test::kBehindWall;
using monster_test::kInSight;

class DogManagerTest : public monster_test::MonsterTest {
 protected:
  void SetUp() override {
    MonsterTest::SetUp();
    GameSession::enemy = Enemy::Dog;
    GameSession::difficulty = Difficulty::Normal;
  }

  void LoadDog() {
    LoadHall({}, [this](engine::Scene& s) { dog_ = &MakeMonster<DogManager>(s, "Enemy_Dog"); });
    // Set after loading, so that 3 m/s replaces whatever speed the dog got while the hall was set
    // up and the chase test can expect exactly this value.
    dog_->chaseSpeed = 3.f;
    Messenger::Post(Messages::MONSTER_ACTIVATED);
    Frames(1);
  }

  float HeartToSight() const {
    const auto heart = engine::GameObject::Find("Heart")->GetTransform().Position();
    return std::sqrt((heart - dog_->raycastOrigin->Position()).SqrMagnitude());
  }

  DogManager* dog_ = nullptr;
};

TEST_F(DogManagerTest, AfterItsPatrolTimeItGoesToWhereThePlayerIs) {
  const struct {
    Difficulty difficulty;
    bool goes;  // within 50 s of patrol
  } cases[] = {{Difficulty::Normal, true}, {Difficulty::Casual, false}};
  for (const auto& c : cases) {
    GameSession::difficulty = c.difficulty;
    LoadDog();
    PutPlayer(kBehindWall);
    const bool went = RunUntil([this] { return dog_->state == State::CheckLastKnownLocation; }, 50);
    EXPECT_EQ(went, c.goes) << EnumName(c.difficulty);
    if (went) {
      // Only the Normal case gets here, so the clock is read before the Casual load.
      EXPECT_GT(engine::Time::Now(), 45.0);
      EXPECT_LT(engine::Vector3::Distance(dog_->agent->Destination(), kBehindWall), 0.5f);
    }
  }
}

TEST_F(DogManagerTest, ItChasesAtItsChaseSpeedAndCatchesFromTwoMetres) {
  LoadDog();
  PutPlayer(kInSight);
  ASSERT_TRUE(RunUntil([this] { return dog_->state == State::Chasing; }, 1));
  Frames(2);
  EXPECT_FLOAT_EQ(dog_->agent->Speed(), 3.f);
  // Marked once the chase is running, so the posts that began it stay out of the list compared
  // below.
  const size_t before = Posts().size();
  ASSERT_TRUE(RunUntil([this] { return dog_->isPlayerDead; }, 10));
  // Caught from within 2 m, farther than the Krasue reaches (the death camera has turned the
  // dog's head a little since).
  EXPECT_LT(HeartToSight(), 2.1f);
  EXPECT_GT(HeartToSight(), 1.5f);
  EXPECT_EQ(PostsSince(before), (std::vector<std::string>{"CHASE false", "DEATH", "INPUT_OFF"}));
  // The two waits bracket the end of the fade: the flag must still be set 0.45 s after the catch
  // and be cleared by 0.55 s.
  Seconds(0.45);
  EXPECT_TRUE(Fader().fadeIn);
  Seconds(0.1);
  EXPECT_FALSE(Fader().fadeIn);
  Seconds(5);
  EXPECT_EQ(dog_->state, State::Attack);  // until the revive
}

TEST_F(DogManagerTest, MeatBreaksOffAChaseAndTheDogEatsThenPatrolsAgain) {
  LoadDog();
  PutPlayer(kInSight);
  ASSERT_TRUE(RunUntil([this] { return dog_->state == State::Chasing; }, 1));
  const size_t before = Posts().size();
  Messenger::Post(Messages::MEAT_CONSUMED);
  // The player leaves sight before time runs on, or the dog could start a new chase after its meal
  // instead of patrolling.
  PutPlayer(kBehindWall);
  Seconds(0.2);
  EXPECT_EQ(PostsSince(before), (std::vector<std::string>{"MEAT_CONSUMED", "CHASE false"}));
  EXPECT_EQ(dog_->state, State::Eating);
  Seconds(7.1);
  EXPECT_EQ(dog_->state, State::Patrolling);
  EXPECT_FLOAT_EQ(dog_->agent->Speed(), dog_->patrolSpeed);
}

TEST_F(DogManagerTest, AReviveSendsItBackOnPatrolFromTheFarthestNode) {
  LoadDog();
  PutPlayer(kInSight);
  ASSERT_TRUE(RunUntil([this] { return dog_->isPlayerDead; }, 10));
  PutPlayer(kBehindWall);
  Messenger::Post(Messages::REVIVE);
  // No frame is run after the post, so the move, the state and the agent must all be settled
  // within the message call.
  EXPECT_LT(engine::Vector3::Distance(dog_->GetTransform().Position(), {15, 0, 15}), 0.3f);
  EXPECT_EQ(dog_->state, State::Patrolling);
  EXPECT_TRUE(dog_->agent->Enabled());
  EXPECT_FALSE(dog_->isPlayerDead);
}

}  // namespace
