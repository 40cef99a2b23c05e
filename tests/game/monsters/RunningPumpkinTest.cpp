/*
 * Drives the pumpkin through its whole round in a hall built for each test: waiting, running in
 * bursts, sitting, being tapped and leaving again. The fixture sets the mode and registers the
 * sounds first, then a test calls LoadPumpkin, which builds the scene and points the fixture at
 * the new components. After that, tests move the player and let simulated time pass, reading the
 * state, the position and the pick-up collider. The mode and the multiplier are static fields of
 * GameSession, so they have to be right before the code that reads them runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "game/common/GameSession.h"
#include "game/localization/ScriptLocalization.h"
#include "game/monsters/RunningPumpkinFSM.h"
#include "game/world/Interactable.h"
#include "game/world/RunningPumpkinPickup.h"
#include "tests/game/monsters/MonsterTest.h"

namespace {

using State = RunningPumpkinFSM::State;
using monster_test::kBehindWall;

constexpr engine::Vector3 kPumpkinStart{-5, 0, -8};
constexpr engine::Vector3 kFarNode{15, 0, -8};  // 20 m east in the open: more than one burst away

class RunningPumpkinTest : public monster_test::MonsterTest {
 protected:
  // The base fixture goes first because the mode and the sound group are set on top of what it
  // prepares. Each clip lasts one second (44100 samples at 44100 Hz) and loops, so the group can
  // still be playing when the sound test looks after 1.5 s.
  void SetUp() override {
    MonsterTest::SetUp();
    GameSession::mode = Mode::HALLOWEEN;
    engine::SoundGroup halloween{.name = "Halloween"};
    for (const char* variation : {"pumpkinRun", "pumpkinSit"})
      halloween.variations.push_back(
          {.name = variation, .clip = *engine::AudioClip::Create(variation, 44100, 1, 44100), .loop = true});
    engine::Audio::Groups().AddGroup(std::move(halloween));
  }

  // Builds a new hall with these nodes and one pumpkin. Every call replaces pumpkin_ and pickup_,
  // so a test that loops over cases must not keep pointers from an earlier case.
  void LoadPumpkin(std::vector<engine::Vector3> nodes) {
    monster_test::Hall hall;
    hall.nodeAt = std::move(nodes);
    hall.startingPositions = false;
    LoadHall(hall, [this](engine::Scene& s) {
      engine::GameObject& go = s.CreateObject("RunningPumpkin");
      go.GetTransform().SetPosition(kPumpkinStart);
      go.AddComponent<engine::NavMeshAgent>().SetSpeed(2.6f);
      auto& box = go.AddComponent<engine::BoxCollider>();
      box.size = {0.7f, 0.7f, 0.7f};
      box.center = {0, 0.35f, 0};
      box.SetEnabled(false);  // as in the maps: the navigation mesh must not see it
      pumpkin_ = &go.AddComponent<RunningPumpkinFSM>();
      pickup_ = &go.AddComponent<RunningPumpkinPickup>();
    });
  }

  engine::Vector3 PumpkinAt() const { return pumpkin_->GetTransform().Position(); }
  // Both conditions are needed: a pumpkin without a pick-up collider counts as closed instead of
  // crashing the test.
  bool PickupOpen() const { return pumpkin_->pickUpCollider && pumpkin_->pickUpCollider->Enabled(); }

  // The player walks up behind the pumpkin, as a player following it would.
  void FollowUntil(State wanted, double limit) {
    // The condition also acts: at each evaluation that finds the pumpkin waiting, it puts the
    // player 1.5 m behind, inside the 2 m that start a run. Without this the pumpkin would stop
    // after one burst. A failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(RunUntil(
        [&] {
          if (pumpkin_->state == State::WaitingForPlayer) PutPlayer(PumpkinAt() + engine::Vector3{0, 0, -1.5f});
          return pumpkin_->state == wanted;
        },
        limit))
        << "the pumpkin never reached state " << static_cast<int>(wanted);
  }

  // Both objects belong to the loaded scene; the fixture only points at them.
  RunningPumpkinFSM* pumpkin_ = nullptr;
  RunningPumpkinPickup* pickup_ = nullptr;
};

TEST_F(RunningPumpkinTest, OnlyTheHalloweenModeHasAPumpkin) {
  const struct {
    Mode mode;
    bool active;
  } cases[] = {{Mode::HALLOWEEN, true}, {Mode::STANDARD, false}, {Mode::ENDLESS, false}};
  for (const auto& c : cases) {
    // The mode must be set before the hall is loaded, as the pumpkin settles whether it is active
    // within the first two frames.
    GameSession::mode = c.mode;
    LoadPumpkin({kFarNode});
    Frames(2);
    EXPECT_EQ(pumpkin_->GetGameObject().ActiveSelf(), c.active) << EnumName(c.mode);
    if (c.active) {
      EXPECT_EQ(pumpkin_->state, State::WaitingForPlayer);
      EXPECT_FALSE(PickupOpen()) << "tappable before it sat";
    }
  }
}

// It waits for a player within 2 m, then runs for at most 2 s before it waits again, always for
// the same node, and sits there; only the seated pumpkin can be tapped.
TEST_F(RunningPumpkinTest, ItLeadsThePlayerToItsNodeInBursts) {
  LoadPumpkin({kFarNode});
  // At 2.5 m the player is just outside the 2 m range, so three seconds must pass without a move.
  PutPlayer(kPumpkinStart + engine::Vector3{0, 0, -2.5f});
  Seconds(3);
  EXPECT_EQ(pumpkin_->state, State::WaitingForPlayer) << "it ran from a player 2.5 m away";
  EXPECT_LT(engine::Vector3::Distance(PumpkinAt(), kPumpkinStart), 0.1f);

  PutPlayer(kPumpkinStart + engine::Vector3{0, 0, -1.5f});
  ASSERT_TRUE(RunUntil([&] { return pumpkin_->state == State::Running; }, 0.5));
  const double burstBegan = engine::Time::Now();
  ASSERT_TRUE(RunUntil([&] { return pumpkin_->state != State::Running; }, 3));
  EXPECT_EQ(pumpkin_->state, State::WaitingForPlayer);
  // Accepts bursts from 1.85 s to 2.35 s, which leaves room for the frames around the 2 s limit.
  EXPECT_NEAR(engine::Time::Now() - burstBegan, 2.1, 0.25);
  // At 2.6 m/s a burst of 2.1 s covers about 5.5 m, so 3 m proves real movement while the node, 20
  // m away, needs several bursts.
  EXPECT_GT(PumpkinAt().x, kPumpkinStart.x + 3.f) << "the burst went nowhere";
  EXPECT_FALSE(PickupOpen());

  FollowUntil(State::Sitting, 30);
  EXPECT_LT(engine::Vector3::Distance(PumpkinAt(), kFarNode), 1.1f);
  EXPECT_TRUE(PickupOpen());
}

TEST_F(RunningPumpkinTest, APumpkinAlreadyAtItsNodeSitsAtOnce) {
  // The node is 0.5 m from the start, near enough to count as reached, so the approach of the
  // player leads straight to sitting.
  LoadPumpkin({kPumpkinStart + engine::Vector3{0.5f, 0, 0}});
  PutPlayer(kPumpkinStart + engine::Vector3{0, 0, -1.5f});
  ASSERT_TRUE(RunUntil([&] { return pumpkin_->state == State::Sitting; }, 0.5));
  EXPECT_TRUE(PickupOpen());
}

// The first two taps raise the multiplier to 2 and 3, say so and send the pumpkin off; later
// taps count for nothing, and every tap ends its interaction.
TEST_F(RunningPumpkinTest, TwoPickupsRaiseTheMultiplier) {
  LoadPumpkin({kPumpkinStart + engine::Vector3{0.5f, 0, 0}});
  const std::string label = ScriptLocalization::WinCoinMultiplier() + ": x";
  const struct {
    int multiplier;
    const char* feedback;  // nothing new on the label when empty
  } taps[] = {{2, "2"}, {3, "3"}, {3, ""}, {3, ""}};
  for (const auto& tap : taps) {
    // Remembering the number of posts limits the checks below to what this one tap sent.
    const size_t before = Posts().size();
    ASSERT_TRUE(pickup_->TryInteract());
    const auto posts = PostsSince(before);
    EXPECT_EQ(GameSession::halloweenMultiplier, tap.multiplier);
    EXPECT_EQ(pickup_->multiplier, tap.multiplier);
    EXPECT_FALSE(Interactable::isAnyActive);
    const bool said = *tap.feedback != '\0';
    // The label's text is compared in its JSON form, quotes included, so the first tap must give
    // exactly one post ending in x2 and its closing quote.
    EXPECT_EQ(Count(posts, "FEEDBACK_LABEL " + nlohmann::json(label + tap.feedback).dump()), said ? 1u : 0u);
    EXPECT_EQ(Count(posts, "PUMPKIN_PICKED_UP"), said ? 1u : 0u);
  }
}

TEST_F(RunningPumpkinTest, APickedUpPumpkinRunsToANewNode) {
  // One node is beside the pumpkin and the other 20 m away. Either may be chosen first, hence the
  // 60 s limit.
  LoadPumpkin({kPumpkinStart + engine::Vector3{0.5f, 0, 0}, kFarNode});
  FollowUntil(State::Sitting, 60);
  pickup_->TryInteract();
  ASSERT_TRUE(RunUntil([&] { return pumpkin_->state != State::Sitting; }, 0.2));
  EXPECT_FALSE(PickupOpen());
  // After a tap it runs without waiting for the player to come near.
  EXPECT_EQ(pumpkin_->state, State::Running);
  FollowUntil(State::Sitting, 60);
  // The flag must be down again by the time it sits, or the old tap would still count at the new
  // seat.
  EXPECT_FALSE(pumpkin_->pumpkinJustPickedUp);
  EXPECT_TRUE(PickupOpen());
}

// Heard on the player's floor or in sight; with no floors to compare, in sight only.
TEST_F(RunningPumpkinTest, ItIsSilentOutOfSight) {
  const struct {
    engine::Vector3 player;
    // The second player stands 5 m away (4 and 3 along the axes), too far to start a run, so the
    // sound is heard from a pumpkin that is still waiting.
    bool heard;
  } cases[] = {{kBehindWall, false}, {kPumpkinStart + engine::Vector3{4, 0, -3}, true}};
  for (const auto& c : cases) {
    LoadPumpkin({kFarNode});
    PutPlayer(c.player);
    Seconds(1.5);
    EXPECT_EQ(engine::Audio::Groups().IsPlaying("Halloween"), c.heard) << c.player.x << ", " << c.player.z;
  }
}

}  // namespace
