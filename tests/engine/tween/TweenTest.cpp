/*
 * Runs tweens frame by frame on a small scene and checks where values, transforms, callbacks and
 * waiting routines stand at chosen moments. A test makes a tween, steps the engine by frames or
 * seconds, and reads the result; sixty frames make a second, so 30 frames is half way through a
 * one-second tween. Values in mid-flight are compared with a tolerance, while most end values have
 * to match exactly, because a finished tween must land on its target. Other tests cover what cuts
 * a tween short or holds it back: killing, completing, delays, a time scale of zero and the
 * destruction of its object.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// An empty component that gives value tweens, delayed calls and routines something to belong to.
class Host : public Component {};

class TweenTest : public testing::EngineTest {
 protected:
  // The order of these members counts: leaf_ and host_ are initialised from object_, so it has to
  // be declared first.
  GameObject& object_ = GameObject::Create("Leaf");
  Transform& leaf_ = object_.GetTransform();
  Host& host_ = object_.AddComponent<Host>();
};

TEST_F(TweenTest, ValueStepsEveryFrameAndEndsExactlyOnItsTarget) {
  std::vector<float> steps;
  int completed = 0;
  TweenHandle handle = Tween::Value(
                           host_, 0.f, 10.f, 1.f, [&](float v) { steps.push_back(v); }, Ease::Linear)
                           .OnComplete([&] { ++completed; });
  EXPECT_TRUE(steps.empty()) << "a tween begins the frame after it was made";
  Frames(70);
  // One second is 60 steps; a 61st is allowed because the summed frame times may fall just short
  // of 1.
  ASSERT_GE(steps.size(), 60u);
  EXPECT_LE(steps.size(), 61u);
  EXPECT_NEAR(steps.front(), 10.f / 60.f, 1e-3f);
  for (size_t i = 1; i < steps.size(); ++i) EXPECT_GT(steps[i], steps[i - 1]);
  // Exact equality is meant here: the last step must deliver the target itself and not a sum that
  // comes close to it.
  EXPECT_EQ(steps.back(), 10.f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(handle.IsActive());
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

// The parameter is an int because the generated range counts through the enum by number.
class EaseEnds : public ::testing::TestWithParam<int> {};

TEST_P(EaseEnds, EveryEaseStartsAtZeroAndEndsAtOne) {
  const auto ease = static_cast<Ease>(GetParam());
  EXPECT_EQ(Evaluate(ease, 0.f), 0.f);
  EXPECT_EQ(Evaluate(ease, 1.f), 1.f);
  // Progress outside 0 to 1 is held at the nearer end, so a frame that runs past the duration
  // cannot push a value beyond its target.
  EXPECT_EQ(Evaluate(ease, -0.5f), 0.f);
  EXPECT_EQ(Evaluate(ease, 1.5f), 1.f);
  EXPECT_TRUE(std::isfinite(Evaluate(ease, 0.37f)));
}

// Range leaves out its end, hence the + 1. An ease is only covered if its number lies between
// Linear and InOutBounce, so a new one placed outside them would go untested.
INSTANTIATE_TEST_SUITE_P(AllEases, EaseEnds,
                         ::testing::Range(static_cast<int>(Ease::Linear), static_cast<int>(Ease::InOutBounce) + 1));

TEST(EaseTest, CurvesHaveTheirShapes) {
  EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.25f), 0.25f);
  // Worked out by hand: InQuad is 0.5 * 0.5 = 0.25, OutQuad is 1 - 0.5 * 0.5 = 0.75, and InOutQuad
  // at a quarter is 2 * 0.25 * 0.25 = 0.125.
  EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.25f), 0.125f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.5f), 0.5f);
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.f) << "back eases pull away first";
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.f) << "and overshoot at the end";
}

// A child of a parent turned 90 degrees about Y.
struct SpaceCase {
  // The name becomes the last part of the test's name, so it may hold only letters, digits and
  // underscores and must be unique in the list.
  const char* name;
  Space space;
  float localYaw;
  float worldYaw;
};

class RotateToSpace : public TweenTest, public ::testing::WithParamInterface<SpaceCase> {};

TEST_P(RotateToSpace, TargetIsTakenInItsSpace) {
  const SpaceCase& c = GetParam();
  Transform& parent = GameObject::Create("Frame").GetTransform();
  parent.SetEulerAngles({0.f, 90.f, 0.f});
  leaf_.SetParent(&parent, false);
  // The same target of 90 means two things. In the leaf's own space it adds to the parent's 90 and
  // gives 180 in the world; in world space the parent already supplies all of it, which leaves 0
  // locally.
  Tween::RotateTo(leaf_, {0.f, 90.f, 0.f}, 0.5f, Ease::InOutQuad, c.space);
  Seconds(0.6);
  EXPECT_NEAR(leaf_.LocalEulerAngles().y, c.localYaw, 1e-3f);
  EXPECT_NEAR(leaf_.EulerAngles().y, c.worldYaw, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Spaces, RotateToSpace,
                         ::testing::Values(SpaceCase{"local", Space::Self, 90.f, 180.f},
                                           SpaceCase{"world", Space::World, 0.f, 90.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, RotateByTurnsTheLongWayWhenAsked) {
  Tween::RotateBy(leaf_, {0.f, 270.f, 0.f}, 1.f, Ease::Linear);
  Frames(30);
  // Half of 270 is 135. Blending straight between the two rotations would turn 90 degrees
  // backwards instead, which is why the angle is checked on the way and not only at the end.
  EXPECT_NEAR(leaf_.LocalEulerAngles().y, 135.f, 0.5f) << "the short way round would be at 315";
  Frames(35);
  EXPECT_NEAR(leaf_.LocalEulerAngles().y, 270.f, 1e-3f);
}

TEST_F(TweenTest, RotateByTurnsAboutOwnOrWorldAxes) {
  // Start and turn are about different axes, so the order of multiplying them matters: start *
  // turn is a turn about the object's own axis and turn * start one about the world's.
  const Quaternion start = Quaternion::Euler(0.f, 0.f, 90.f);
  const Quaternion turn = Quaternion::Euler(0.f, 90.f, 0.f);
  GameObject& other = GameObject::Create("Other");
  leaf_.SetRotation(start);
  other.GetTransform().SetRotation(start);
  Tween::RotateBy(leaf_, {0.f, 90.f, 0.f}, 0.5f, Ease::OutQuad, Space::Self);
  Tween::RotateBy(other.GetTransform(), {0.f, 90.f, 0.f}, 0.5f, Ease::OutQuad, Space::World);
  Seconds(0.6);
  EXPECT_EQ(leaf_.Rotation(), start * turn);
  EXPECT_EQ(other.GetTransform().Rotation(), turn * start);
  // This makes sure that the two cases can be told apart; with equal results the checks above
  // would prove nothing about the space.
  EXPECT_FALSE(leaf_.Rotation() == other.GetTransform().Rotation());
}

TEST_F(TweenTest, MoveAndScaleFollowTheirEase) {
  Transform& parent = GameObject::Create("Shelf").GetTransform();
  parent.SetPosition({0.f, 1.f, 0.f});
  leaf_.SetParent(&parent, false);
  Tween::MoveTo(leaf_, {4.f, 0.f, 0.f}, 1.f, Ease::InOutQuad, Space::Self);
  Tween::ScaleTo(leaf_, {3.f, 3.f, 3.f}, 1.f, Ease::InQuad);
  Frames(30);
  // At half time InOutQuad has covered half of the 4 units, giving 2. InQuad has covered a quarter
  // of the way from 1 to 3, giving 1.5.
  EXPECT_NEAR(leaf_.LocalPosition().x, 2.f, 0.02f);
  EXPECT_NEAR(leaf_.LocalScale().x, 1.5f, 0.02f);
  Seconds(1);
  // The move was in local space, so the parent's height of 1 is added to the world position.
  EXPECT_EQ(leaf_.Position(), (Vector3{4.f, 1.f, 0.f}));
  EXPECT_EQ(leaf_.LocalScale(), (Vector3{3.f, 3.f, 3.f}));
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndComesBackToRest) {
  const Vector3 rest{1.f, 2.f, 3.f};
  leaf_.SetPosition(rest);
  const Vector3 strength{0.5f, 1.f, 0.f};
  Tween::ShakePosition(leaf_, 1.f, strength, {.vibrato = 20});
  float farthest = 0.f;
  // 59 frames stay one short of the full second, so every offset checked belongs to a shake that
  // is still running.
  for (int i = 0; i < 59; ++i) {
    Frames(1);
    const Vector3 offset = leaf_.Position() - rest;
    EXPECT_LE(std::abs(offset.x), strength.x + 1e-4f);
    EXPECT_LE(std::abs(offset.y), strength.y + 1e-4f);
    EXPECT_FLOAT_EQ(offset.z, 0.f) << "no strength, no movement";
    farthest = std::max(farthest, offset.Magnitude());
  }
  // A shake that never moved the object would pass all the limits above, so some real movement is
  // asked for as well.
  EXPECT_GT(farthest, 0.2f);
  Frames(5);
  EXPECT_EQ(leaf_.Position(), rest);
}

TEST_F(TweenTest, RotationShakeInWorldSpaceComesBackToRest) {
  Transform& parent = GameObject::Create("Cupboard").GetTransform();
  parent.SetEulerAngles({0.f, 30.f, 0.f});
  leaf_.SetParent(&parent, false);
  leaf_.SetLocalEulerAngles({0.f, 45.f, 0.f});
  const Quaternion rest = leaf_.Rotation();
  Tween::ShakeRotation(leaf_, 1.5f, {1.f, 10.f, 5.f}, {.space = Space::World});
  Frames(40);
  EXPECT_GT(Quaternion::Angle(leaf_.Rotation(), rest), 0.01f);
  // The strengths 1, 10 and 5 taken together have a length of about 11.2 (the root of 126), so
  // 11.5 leaves only a little room above the largest expected turn.
  EXPECT_LE(Quaternion::Angle(leaf_.Rotation(), rest), 11.5f);
  Seconds(1);
  EXPECT_EQ(leaf_.Rotation(), rest);
}

TEST_F(TweenTest, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
  int completed = 0;
  TweenHandle move = Tween::MoveTo(leaf_, {10.f, 0.f, 0.f}, 1.f, Ease::Linear).OnComplete([&] { ++completed; });
  Frames(30);
  move.Kill();
  const float stopped = leaf_.Position().x;
  EXPECT_NEAR(stopped, 5.f, 0.02f);
  Frames(40);
  // A killed tween neither goes on nor returns to its start: the object stays half way, and the
  // completion callback is not called.
  EXPECT_FLOAT_EQ(leaf_.Position().x, stopped);
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(completed, 0);

  // This tween starts from where the killed one left the object, about x = 5.
  TweenHandle back = Tween::MoveTo(leaf_, {0.f, 0.f, 0.f}, 1.f, Ease::Linear).OnComplete([&] { ++completed; });
  Frames(10);
  back.Complete();
  EXPECT_EQ(leaf_.Position(), Vector3::Zero());
  EXPECT_EQ(completed, 1);
  back.Complete();
  EXPECT_EQ(completed, 1) << "a tween completes once";
}

TEST_F(TweenTest, KillByTargetTouchesOnlyThatTarget) {
  Transform& other = GameObject::Create("Other").GetTransform();
  Tween::MoveTo(leaf_, {1.f, 0.f, 0.f}, 1.f);
  Tween::ScaleTo(leaf_, {2.f, 2.f, 2.f}, 1.f);
  TweenHandle kept = Tween::MoveTo(other, {1.f, 0.f, 0.f}, 1.f);
  EXPECT_TRUE(Tween::IsTweening(leaf_));
  // The count is the number of tweens ended, here the move and the scale. No frame has run yet, so
  // completing has to work on tweens that have not taken a step.
  EXPECT_EQ(Tween::Kill(leaf_, true), 2);
  EXPECT_EQ(leaf_.LocalScale(), (Vector3{2.f, 2.f, 2.f})) << "killed with complete, so at the end";
  EXPECT_FALSE(Tween::IsTweening(leaf_));
  EXPECT_TRUE(kept.IsActive());
}

struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  float at125;  // the value 1.25 s in, cycles of 1 s from 0 to 1
  bool activeAfterTen;
  // The value left after the last cycle. It is not compared for an endless loop, which has none.
  float last;
};

class LoopTable : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTable, CyclesRunAsTheirTypeSays) {
  const LoopCase& c = GetParam();
  // -1 lies outside the tween's range of 0 to 1, so a callback that never ran would be noticed.
  float value = -1.f;
  TweenHandle handle = Tween::Value(
                           host_, 0.f, 1.f, 1.f, [&](float v) { value = v; }, Ease::Linear)
                           .SetLoops(c.loops, c.type);
  Frames(75);
  EXPECT_NEAR(value, c.at125, 0.02f);
  Seconds(10);
  EXPECT_EQ(handle.IsActive(), c.activeAfterTen);
  if (!c.activeAfterTen) {
    EXPECT_EQ(value, c.last);
  }
}

// At 1.25 s the second cycle is a quarter done: Restart is at 0.25, while Yoyo is on its way back
// at 1 - 0.25 = 0.75. Two yoyo cycles end at the start value and three at the target. A count of
// -1 never ends.
INSTANTIATE_TEST_SUITE_P(Loops, LoopTable,
                         ::testing::Values(LoopCase{"restart_twice", 2, LoopType::Restart, 0.25f, false, 1.f},
                                           LoopCase{"yoyo_twice", 2, LoopType::Yoyo, 0.75f, false, 0.f},
                                           LoopCase{"yoyo_thrice", 3, LoopType::Yoyo, 0.75f, false, 1.f},
                                           LoopCase{"forever", -1, LoopType::Restart, 0.25f, true, 0.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, DelayedTweenTakesItsStartWhenItBegins) {
  Tween::MoveTo(leaf_, {10.f, 0.f, 0.f}, 1.f, Ease::Linear).SetDelay(0.5f);
  Frames(12);
  EXPECT_EQ(leaf_.Position(), Vector3::Zero());
  // The object is moved 0.2 s in, while the delay of 0.5 s still runs. A start taken when the
  // tween was made would be 0 and give 5 at the check below; one taken when it begins is 4 and
  // gives 4 + 6 / 2 = 7.
  leaf_.SetPosition({4.f, 0.f, 0.f});
  Frames(48);  // 1 s in: half way from where the object was when the tween began
  EXPECT_NEAR(leaf_.Position().x, 7.f, 0.05f);
  Seconds(1);
  EXPECT_EQ(leaf_.Position().x, 10.f);
}

TEST_F(TweenTest, TweenDiesSilentlyWithItsObject) {
  bool completed = false;
  int steps = 0;
  GameObject& prop = GameObject::Create("Prop");
  Host& owner = prop.AddComponent<Host>();
  TweenHandle move = Tween::MoveTo(prop.GetTransform(), {5.f, 0.f, 0.f}, 1.f).OnComplete([&] { completed = true; });
  TweenHandle value = Tween::Value(owner, 0.f, 1.f, 1.f, [&](float) { ++steps; });
  Frames(10);
  Destroy(prop);
  Frames(1);
  // The count is taken one frame after Destroy, so a step made in that frame does not matter, but
  // a later one does.
  const int stepsAtDeath = steps;
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(value.IsActive());
  Seconds(2);
  // The handle outlives its tween, and completing it now must neither touch the destroyed
  // transform nor call the callback.
  move.Complete();
  EXPECT_FALSE(completed);
  EXPECT_EQ(steps, stepsAtDeath);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, PauseHoldsScaledTweensButNotUnscaledOnes) {
  Transform& other = GameObject::Create("Menu").GetTransform();
  Tween::MoveTo(leaf_, {1.f, 0.f, 0.f}, 1.f, Ease::Linear);
  Tween::MoveTo(other, {1.f, 0.f, 0.f}, 1.f, Ease::Linear).SetUnscaled();
  Time::SetTimeScale(0.f);
  Frames(30);
  EXPECT_EQ(leaf_.Position(), Vector3::Zero());
  EXPECT_NEAR(other.Position().x, 0.5f, 0.02f);
  Time::SetTimeScale(1.f);
  Frames(30);
  // Paused time is not made up afterwards: 30 frames at normal speed bring the object exactly half
  // way, as if the pause had not been there.
  EXPECT_NEAR(leaf_.Position().x, 0.5f, 0.02f);
}

TEST_F(TweenTest, RoutineAwaitingATweenResumesInTheFrameItEnds) {
  int completedOn = -1;
  int resumedOn = -1;
  // The coroutine gets what it needs as parameters, because those are stored in its own frame,
  // whereas captures would stay in the lambda object. The references still require that the locals
  // outlive the routine.
  auto body = [](Transform& t, int& completed, int& resumed) -> Routine {
    co_await Tween::MoveTo(t, {1.f, 0.f, 0.f}, 0.5f).OnComplete([&completed] { completed = Time::FrameCount(); });
    resumed = Time::FrameCount();
  };
  RoutineHandle routine = host_.StartRoutine(body(leaf_, completedOn, resumedOn));
  Seconds(1);
  EXPECT_FALSE(routine.IsRunning());
  // Both counters start at -1, so without this check the comparison below would also pass if
  // neither had been set.
  EXPECT_GT(completedOn, 0);
  EXPECT_EQ(resumedOn, completedOn);
}

TEST_F(TweenTest, RoutineAwaitingAKilledOrEndedTweenGoesOn) {
  bool resumed = false;
  auto body = [](TweenHandle handle, bool& done) -> Routine {
    co_await handle;
    done = true;
  };
  // Five seconds is far longer than this test runs, so only the Kill can wake the routine.
  TweenHandle handle = Tween::Value(host_, 0.f, 1.f, 5.f, [](float) {});
  host_.StartRoutine(body(handle, resumed));
  Frames(3);
  EXPECT_FALSE(resumed);
  handle.Kill();
  Frames(1);
  EXPECT_TRUE(resumed);

  resumed = false;
  host_.StartRoutine(body(handle, resumed));
  // No frame is run in between: StartRoutine carries the body past an inactive handle at once,
  // within the call.
  EXPECT_TRUE(resumed) << "an inactive tween is not waited for";
}

TEST_F(TweenTest, DelayedCallRunsOnceUnlessItsTargetIsGone) {
  int calls = 0;
  Tween::DelayedCall(host_, 0.5f, [&] { ++calls; });
  GameObject& doomed = GameObject::Create("Doomed");
  // Adding 100 instead of 1 makes a call for the destroyed target stand out in the total.
  Tween::DelayedCall(doomed, 0.5f, [&] { calls += 100; });
  Destroy(doomed);
  // 27 frames are 0.45 s, still short of the 0.5 s delay.
  Frames(27);
  EXPECT_EQ(calls, 0);
  Seconds(1);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
