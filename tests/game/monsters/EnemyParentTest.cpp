/*
 * Tests the behaviour shared by the monsters through a bare subclass that only counts its entries
 * into the first state. A test loads the hall with one or two such monsters, sets the session's
 * mode, level or difficulty beforehand where that matters, and wakes them with a message or, in
 * endless mode, by letting time pass. It then checks waking, speeds, sight, doors, the view light,
 * refusal to hunt in an incomplete level, and the revive.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "game/monsters/EnemyParent.h"
#include "tests/game/monsters/MonsterTest.h"
#include "tests/support/LogCapture.h"

namespace {

using monster_test::Hall;
using monster_test::kBehindWall;
using monster_test::kFarInTheOpen;
using monster_test::kInSight;
using monster_test::kMonsterStart;

// A monster with the base's behaviour only; counts how often it was put into its first state.
struct BareMonster : EnemyParent {
  // Stays 0 while the monster sleeps; anything above 1 means that a repeated wake-up restarted it.
  int initialStates = 0;
  void SetInitialState() override { ++initialStates; }
};

class EnemyParentTest : public monster_test::MonsterTest {
 protected:
  void LoadWith(Hall hall = Hall()) {
    // Loading replaces the monster, so a pointer kept from an earlier load must not be used;
    // monster_ is refreshed each time.
    LoadHall(hall, [this](engine::Scene& s) { monster_ = &MakeMonster<BareMonster>(s); });
  }
  BareMonster* monster_ = nullptr;
};

TEST_F(EnemyParentTest, EachMonsterWakesOnceHoweverOftenItIsWoken) {
  BareMonster* second = nullptr;
  LoadHall({}, [&](engine::Scene& s) {
    monster_ = &MakeMonster<BareMonster>(s);
    second = &MakeMonster<BareMonster>(s, "Enemy_Charlie", {-10, 0, -10});
  });
  EXPECT_FALSE(monster_->isActive);
  Messenger::Post(Messages::MONSTER_ACTIVATED);
  // The second post arrives before any frame has run, so the guard against waking twice cannot
  // depend on a later update.
  Messenger::Post(Messages::MONSTER_ACTIVATED);
  Frames(2);
  for (BareMonster* m : {monster_, second}) {
    EXPECT_TRUE(m->isActive);
    EXPECT_EQ(m->initialStates, 1);
    EXPECT_TRUE(m->mainLoop.IsRunning());
  }
  // Warped to the only starting position.
  EXPECT_LT(engine::Vector3::Distance(monster_->GetTransform().Position(), kMonsterStart), 0.3f);
}

TEST_F(EnemyParentTest, EndlessModeWakesTheMonsterOneSecondIntoTheLevel) {
  GameSession::mode = Mode::ENDLESS;
  LoadWith();
  // The checks at 0.9 s and 1.1 s bracket the one-second delay.
  Seconds(0.9);
  EXPECT_FALSE(monster_->isActive);
  Seconds(0.2);
  EXPECT_TRUE(monster_->isActive);
  EXPECT_EQ(Count(Posts(), "MONSTER_ACTIVATED"), 1u);
}

TEST_F(EnemyParentTest, SpeedsComeFromTheTablesAndALevelWithoutARowKeepsTheObjectsOwn) {
  LoadWith();  // Mansion, Normal, Krasue
  EXPECT_FLOAT_EQ(monster_->patrolSpeed, 1.5f);
  EXPECT_FLOAT_EQ(monster_->chaseSpeed, 2.5f);
  EXPECT_FLOAT_EQ(monster_->agent->Speed(), 1.5f);

  // This level has no row, so the values written in the callback, before the monster starts, must
  // survive loading; Mansion would have replaced them with 1.5 and 2.5.
  GameSession::level = Level::Map1;
  LoadHall({}, [this](engine::Scene& s) {
    monster_ = &MakeMonster<BareMonster>(s);
    monster_->patrolSpeed = 0.7f;
    monster_->chaseSpeed = 0.9f;
  });
  EXPECT_FLOAT_EQ(monster_->patrolSpeed, 0.7f);
  EXPECT_FLOAT_EQ(monster_->chaseSpeed, 0.9f);
}

TEST_F(EnemyParentTest, ThePatrolSpeedRampsByModeAndDifficulty) {
  struct Case {
    Mode mode;
    Difficulty difficulty;
    float step;  // m/s at waking and every 60 s after
  };
  for (Case c : {Case{Mode::STANDARD, Difficulty::Casual, 0.f}, Case{Mode::STANDARD, Difficulty::Normal, 0.1f},
                 Case{Mode::HALLOWEEN, Difficulty::Nightmare, 0.1f}, Case{Mode::ENDLESS, Difficulty::Casual, 0.3f},
                 Case{Mode::ENDLESS, Difficulty::Hard, 0.3f}}) {
    SCOPED_TRACE(testing::Message() << EnumName(c.mode) << " " << EnumName(c.difficulty));
    GameSession::mode = c.mode;
    GameSession::difficulty = c.difficulty;
    LoadWith();
    // Read before the monster wakes, because waking already adds the first step.
    const float base = monster_->patrolSpeed;
    const float chase = monster_->chaseSpeed;
    Messenger::Post(Messages::MONSTER_ACTIVATED);  // in endless mode it woke by itself
    // Just over a second, so that in endless mode too the monster has woken by itself and taken
    // its first step.
    Seconds(1.1);
    EXPECT_NEAR(monster_->patrolSpeed, base + c.step, 1e-4f);
    // Now 61.1 s in, past the second step and well before a third. A standard Normal Krasue in the
    // Mansion goes from 1.5 to 1.6 and then 1.7 m/s.
    Seconds(60);
    EXPECT_NEAR(monster_->patrolSpeed, base + 2 * c.step, 1e-4f);
    EXPECT_FLOAT_EQ(monster_->chaseSpeed, chase);
  }
}

TEST_F(EnemyParentTest, SightNeedsAClearUncloakedRayWithinEighteenMetres) {
  LoadHall({}, [this](engine::Scene& s) {
    monster_ = &MakeMonster<BareMonster>(s);
    // A door's volume between the monster and the open spot: triggers never hide the player.
    Box(s, "DoorTrigger", {-15, 1, -7}, {2, 2, 0.5f}, true);
  });
  struct Case {
    const char* what;
    engine::Vector3 at;
    bool cloaked;
    bool seen;
  };
  for (Case c : {Case{"in the open, through a trigger", kInSight, false, true},
                 Case{"behind the wall", kBehindWall, false, false}, Case{"cloaked in the open", kInSight, true, false},
                 Case{"beyond 18 m", kFarInTheOpen, false, false}, Case{"17 m away", {2, 0, -10}, false, true}}) {
    SCOPED_TRACE(c.what);
    // Posted for every case, false included, so that the cloak from one case does not hide the
    // player in the next.
    Messenger::Post(Messages::CLOAK_EFFECT, c.cloaked);
    PutPlayer(c.at);
    // The ray is asked for directly and the monster is never woken, so the result depends on
    // positions and cloak, not on its state.
    EXPECT_EQ(monster_->RaycastPlayer(), c.seen);
  }
}

TEST_F(EnemyParentTest, DoorsStopOnlyTheMonsterTheyName) {
  LoadWith();
  // The message carries a monster's name. One meant for another monster must leave both the flag
  // and the 1.5 m/s patrol speed alone.
  Messenger::Post(Messages::DOOR_DETECTED, "Enemy_Charlie");
  EXPECT_FALSE(monster_->isDoorDetected);
  EXPECT_FLOAT_EQ(monster_->agent->Speed(), 1.5f);
  Messenger::Post(Messages::DOOR_DETECTED, "Enemy_Krasue");
  EXPECT_TRUE(monster_->isDoorDetected);
  EXPECT_FLOAT_EQ(monster_->agent->Speed(), 0.f);
}

TEST_F(EnemyParentTest, TheMonsterViewIsLitWhileItIsOn) {
  LoadWith();
  auto* light = monster_->enemyCamera->GetGameObject().GetComponent<engine::Light>();
  ASSERT_NE(light, nullptr);
  EXPECT_FLOAT_EQ(light->range, 13.f);
  EXPECT_FALSE(light->Enabled());
  monster_->enemyCamera->SetEnabled(true);
  // The light follows the camera's switch, and a frame has to pass before it catches up.
  Frames(1);
  EXPECT_TRUE(light->Enabled());
  monster_->enemyCamera->SetEnabled(false);
  Frames(1);
  EXPECT_FALSE(light->Enabled());
}

TEST_F(EnemyParentTest, ALevelItCannotHuntInIsReportedOnceAndTheMonsterSleeps) {
  struct Case {
    const char* what;
    Hall hall;
    bool sightPoint;
    const char* said;
  };
  for (Case c : {Case{"no starting position", Hall{.startingPositions = false}, true, "StartingPosition"},
                 Case{"no sight point", Hall{}, false, "sight point"}}) {
    SCOPED_TRACE(c.what);
    engine::testing::LogCapture log;
    LoadHall(c.hall, [&](engine::Scene& s) {
      monster_ = &MakeMonster<BareMonster>(s);
      // Cleared while the scene is being set up, so the monster already lacks its sight point when
      // it starts.
      if (!c.sightPoint) monster_->raycastOrigin.Reset();
    });
    Messenger::Post(Messages::MONSTER_ACTIVATED);
    GameSession::mode = Mode::ENDLESS;  // a later wake-up says nothing new either
    Messenger::Post(Messages::MONSTER_ACTIVATED);
    Frames(3);
    // Put back before the next case loads its hall, since in endless mode the monster would be
    // woken without a message.
    GameSession::mode = Mode::STANDARD;
    EXPECT_FALSE(monster_->isActive);
    EXPECT_EQ(monster_->initialStates, 0);
    // Two wake-ups were refused, yet the reason may appear only once; the capture is new for each
    // case, so counts do not add up.
    EXPECT_EQ(log.Count(c.said), 1);
  }
}

TEST_F(EnemyParentTest, AThirdPersonReviveLeavesThePlayerCameraAlone) {
  GameSession::mkmkmkmkm = cam::third;
  LoadWith();
  engine::GameObject::Create("ThirdPersonBody").SetTag("player");
  Messenger::Post(Messages::MONSTER_ACTIVATED);
  // A distinct field of view and a disabled first-person camera make it visible if the revive
  // restores either of them.
  PlayerCamera().fieldOfView = 40.f;
  auto* fpsCamera = PlayerCamera().GetGameObject().GetComponent<engine::FirstPersonCamera>();
  fpsCamera->SetEnabled(false);
  monster_->isPlayerDead = true;
  // Cleared first, so that finding it set afterwards proves that the revive started the fade.
  Fader().fadeIn = false;
  monster_->Revive();
  EXPECT_FALSE(monster_->isPlayerDead);
  EXPECT_FLOAT_EQ(PlayerCamera().fieldOfView, 40.f);
  EXPECT_FALSE(fpsCamera->Enabled());
  EXPECT_TRUE(Fader().fadeIn);
  const auto posts = Posts();
  EXPECT_EQ(Count(posts, "INPUT_ON"), 1u);
  EXPECT_EQ(Count(posts, "CHASE false"), 1u);
}

}  // namespace
