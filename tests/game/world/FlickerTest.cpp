// The floor flickers: the lights go off and on at random while the monster shares the player's
// floor (on the top floor only, for the lamp), and end lit.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/common/Messenger.h"
#include "game/monsters/FloorManager.h"
#include "game/world/BlackoutIfSameFloor.h"
#include "game/world/BlackoutManager.h"
#include "game/world/Lamp.h"
#include "tests/game/common/CommonTest.h"
#include "tests/game/world/LoggingHandler.h"

namespace world_test {
namespace {

// Records the time of each light switch through one logging handler, while the tests play the
// monster's part by posting the same-floor message.
class FlickerTest : public common_test::CommonTest {
 protected:
  static constexpr float kFineStep = 0.001f;  // s, so switch times are read to the millisecond

  void SetUp() override {
    CommonTest::SetUp();
    // The handler must exist before the manager is added, since the manager collects its handlers
    // once at that point; in the reverse order no switch would reach it.
    lights_ = &engine::GameObject::Create("Lamps").AddComponent<LoggingHandler>();
    engine::GameObject::Create("Lights").AddComponent<BlackoutManager>();
  }

  static void MonsterOnTheFloor(bool onTheFloor) { Messenger::Post(Messages::ENEMY_ON_THE_SAME_FLOOR, onTheFloor); }
  void Run(double seconds) {
    // Measured in unscaled time so that the loop also ends while the time scale is 0. The small
    // tolerance keeps rounding from adding an extra step.
    const double end = engine::Time::UnscaledTime() + seconds;
    while (engine::Time::UnscaledTime() < end - 1e-9) Rt().Step(kFineStep);
  }
  // Steps until a flicker step has blacked the lights out.
  void RunUntilDark() {
    // Gives up after 5000 steps of 1 ms, about 5 s, so a flicker that never starts fails the test
    // instead of hanging it.
    for (int i = 0; i < 5000 && lights_->lit; ++i) Rt().Step(kFineStep);
    // A fatal assertion leaves just this helper; the calling test carries on with its next line.
    ASSERT_FALSE(lights_->lit) << "the flicker never switched the lights off";
  }
  // Includes the manager's first lighting, so the count is 1 before any flicker.
  size_t Switches() const { return lights_->switchTimes.size(); }

  LoggingHandler* lights_ = nullptr;
};

TEST_F(FlickerTest, WhileTheMonsterSharesTheFloorTheLightsSwitchEvery20To30Milliseconds) {
  engine::GameObject::Create("Flicker").AddComponent<BlackoutIfSameFloor>();
  Run(0.5);
  ASSERT_EQ(Switches(), 1u) << "only the manager's first lighting";

  MonsterOnTheFloor(true);
  Run(2.0);
  // Skips the manager's first lighting, whose distance to the first flicker says nothing about the
  // interval.
  const std::vector<double> times(lights_->switchTimes.begin() + 1, lights_->switchTimes.end());
  // With at most about 0.031 s between switches, 2 s hold some 64 of them; 60 leaves a little
  // room.
  ASSERT_GE(times.size(), 60u);
  for (size_t i = 1; i < times.size(); ++i) {
    EXPECT_GE(times[i] - times[i - 1], 0.02 - 1e-6) << "switch " << i;
    // A switch that falls due between two steps happens on the next one, so the upper limit is one
    // step longer: 0.031 s.
    EXPECT_LE(times[i] - times[i - 1], 0.03 + kFineStep + 1e-6) << "switch " << i;
  }
  // Both ways, at random.
  RunUntilDark();
  // The lights are dark at this point, so this loop proves the other direction.
  for (int i = 0; i < 5000 && !lights_->lit; ++i) Rt().Step(kFineStep);
  EXPECT_TRUE(lights_->lit);
}

TEST_F(FlickerTest, TheLightsEndLitWhenTheMonsterLeavesEvenIfTheLastStepWasOff) {
  engine::GameObject::Create("Flicker").AddComponent<BlackoutIfSameFloor>();
  MonsterOnTheFloor(true);
  RunUntilDark();
  MonsterOnTheFloor(false);
  // No step runs after the message, so the lights have to come back on while it is being handled.
  EXPECT_TRUE(lights_->lit);
  const size_t stopped = Switches();
  Run(1.0);
  EXPECT_EQ(Switches(), stopped);
}

// A pause is not an end: the lights must stay dark as they were, not be relit. Once time runs
// again, 0.1 s is over three times the longest interval, so a switch must follow.
TEST_F(FlickerTest, APauseFreezesTheFlickerAsItIs) {
  engine::GameObject::Create("Flicker").AddComponent<BlackoutIfSameFloor>();
  MonsterOnTheFloor(true);
  RunUntilDark();
  const size_t frozen = Switches();
  engine::Time::SetTimeScale(0.f);
  Run(1.0);
  EXPECT_EQ(Switches(), frozen);
  EXPECT_FALSE(lights_->lit);
  engine::Time::SetTimeScale(1.f);
  Run(0.1);
  EXPECT_GT(Switches(), frozen);
}

TEST_F(FlickerTest, TheLampFlickersOnlyWithThePlayerOnTheTopFloor) {
  struct Case {
    bool onTheFloor;
    int playerFloor;
    bool flickers;
  };
  // Without a monster the floors keep the floor they are told.
  GameSession::enemy = Enemy::Sandbox;
  auto& floors = engine::GameObject::Create("Floors").AddComponent<FloorManager>();
  auto& lamp = engine::GameObject::Create("Lamp").AddComponent<Lamp>();
  // Floors count from 0, so 2 is the top one. Just the first case meets both conditions; the
  // others lack the floor, or the monster.
  for (const Case c : {Case{true, 2, true}, Case{true, 1, false}, Case{true, 0, false}, Case{false, 2, false}}) {
    // Each case starts mid-flicker with the lights out.
    floors.playerFloor = 2;
    MonsterOnTheFloor(true);
    RunUntilDark();

    // The floor is set before the message because the lamp's flag is read right after it, with no
    // step in which to catch up.
    floors.playerFloor = c.playerFloor;
    MonsterOnTheFloor(c.onTheFloor);
    // Despite its name the flag also depends on the player's floor: with the monster on the same
    // floor but the player on floor 1, it must be false.
    EXPECT_EQ(lamp.isEnemyOnTheSameFloor, c.flickers) << c.onTheFloor << " on floor " << c.playerFloor;
    if (!c.flickers) {
      EXPECT_TRUE(lights_->lit) << c.onTheFloor << " on floor " << c.playerFloor;
    }
    // Counted after any relighting, so that final switch is not mistaken for more flickering.
    const size_t before = Switches();
    Run(0.2);
    EXPECT_EQ(Switches() > before, c.flickers) << c.onTheFloor << " on floor " << c.playerFloor;
  }
}

}  // namespace
}  // namespace world_test
