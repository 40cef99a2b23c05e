// The bag manager sets every monster's speed each frame (from 3 s into the level), chases
// included; a monster that has stopped (the dog at its meal, any monster at a door) stays where
// it stands until its stop ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/common/GameSession.h"
#include "game/monsters/DogManager.h"
#include "game/monsters/KrasueManager.h"
#include "game/objective/MoneyBagsManager.h"
#include "tests/game/monsters/MonsterTest.h"

namespace {

using monster_test::kBehindWall;

constexpr float kNormalSpeed = 2.3f;  // the override's pace on Normal

class SpeedOverrideTest : public monster_test::MonsterTest {
 protected:
  void SetUp() override {
    MonsterTest::SetUp();
    GameSession::difficulty = Difficulty::Normal;
    GameSession::mode = Mode::STANDARD;
  }

  // A woken monster, the player hidden, the override running.
  template <class T>
  T& HuntWithTheOverride(const char* name) {
    T* monster = nullptr;
    LoadHall({}, [&](engine::Scene& s) {
      monster = &MakeMonster<T>(s, name);
      s.CreateObject("Bags").AddComponent<MoneyBagsManager>();
    });
    Messenger::Post(Messages::MONSTER_ACTIVATED);
    Seconds(3.2);
    EXPECT_FLOAT_EQ(monster->agent->Speed(), kNormalSpeed);
    return *monster;
  }

  // The farthest the monster gets from where it stands over `seconds`, or until `until` holds.
  float Drift(const EnemyParent& monster, double seconds, const std::function<bool()>& until = {}) {
    const engine::Vector3 from = monster.GetTransform().Position();
    float farthest = 0.f;
    RunUntil([&] {
      farthest = std::max(farthest, engine::Vector3::Distance(monster.GetTransform().Position(), from));
      return until && until();
    }, seconds);
    return farthest;
  }
};

TEST_F(SpeedOverrideTest, TheDogStaysAtItsMealWhileTheOverrideRuns) {
  auto& dog = HuntWithTheOverride<DogManager>("Enemy_Dog");
  dog.MeatFound();
  ASSERT_TRUE(RunUntil([&] { return dog.state == DogManager::State::Eating; }, 1));
  Seconds(0.3);  // it eats from a quarter second on
  EXPECT_LT(Drift(dog, 6.5), 0.01f);
  EXPECT_FLOAT_EQ(dog.agent->Speed(), kNormalSpeed) << "the override still sets the speed";
  Seconds(0.6);
  EXPECT_EQ(dog.state, DogManager::State::Patrolling);
  EXPECT_GT(Drift(dog, 2), 1.f) << "and the meal over, it walks on";
}

TEST_F(SpeedOverrideTest, AMonsterAtADoorStaysUntilItsStepTakesTheDoor) {
  auto& krasue = HuntWithTheOverride<KrasueManager>("Enemy_Krasue");
  PutPlayer(kBehindWall);
  ASSERT_GT(krasue.agent->Velocity().Magnitude(), 1.f);  // on its way to a node
  Messenger::Post(Messages::DOOR_DETECTED, "Enemy_Krasue");
  EXPECT_LT(Drift(krasue, 1, [&] { return !krasue.isDoorDetected; }), 0.01f);
  EXPECT_FALSE(krasue.isDoorDetected);
  EXPECT_GT(Drift(krasue, 2), 1.f) << "a new node once the patrol took the door";
}

}  // namespace
