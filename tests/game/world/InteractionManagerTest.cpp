/*
 * Drives taps through the interaction manager and checks which object receives the click, either
 * by the manager's own cast or by the pointer route. A test places boxes around the fixture's eye
 * point, queues touches at their screen points, steps a frame and compares the props' click
 * counters with the outcome reported for that finger. A report is readable only in the frame it
 * was made for, so outcomes are checked right after the tap, before time moves on. Where an
 * earlier tap may have been accepted, the tests let 0.3 s pass so that the quarter-second debounce
 * does not decide the result.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/common/Messenger.h"
#include "game/world/Piano.h"
#include "tests/game/world/WorldTest.h"

namespace world_test {
namespace {

using engine::Vector3;

class InteractionManagerTest : public WorldTest {};

// The camera's near plane is 0.3 m ahead, so the 1.7 m cast with its 0.1 m radius touches faces
// up to 2.1 m from the eye.
TEST_F(InteractionManagerTest, ReachEndsAtTheCastLengthPlusItsRadius) {
  struct Case {
    float face;  // distance of the prop's front face from the eye
    bool reached;
  };
  Prop& prop = PropAt("Prop", kEye + Vector3{0, 0, 1});
  for (const Case c : {Case{0.8f, true}, Case{2.05f, true}, Case{2.15f, false}, Case{4.f, false}}) {
    // The box is 0.2 m deep, so its centre lies 0.1 m behind the front face: a face at 2.05 m puts
    // the centre at 2.15 m. The cases 2.05 and 2.15 bracket the 2.1 m limit.
    prop.GetTransform().SetPosition(kEye + Vector3{0, 0, c.face + 0.1f});
    // The same prop serves all four cases and its counter keeps growing, so only the difference
    // says what this tap did.
    const int before = prop.clicks;
    Seconds(0.3);
    Tap(kEye + Vector3{0, 0, 1});
    EXPECT_EQ(prop.clicks - before, c.reached ? 1 : 0) << "face at " << c.face;
    EXPECT_EQ(LastOutcome(), c.reached ? TapOutcome::Interacted : TapOutcome::OutOfReach) << "face at " << c.face;
  }
}

TEST_F(InteractionManagerTest, TheCastSeesOnlyTheInteractableLayer) {
  Prop& onDefault = Box("Default", kEye + Vector3{0.6f, 0, 1}, {0.4f, 0.4f, 0.2f}, 0).AddComponent<Prop>();
  Tap(onDefault.GetTransform().Position());
  EXPECT_EQ(onDefault.clicks, 0);
  EXPECT_EQ(LastOutcome(), TapOutcome::OutOfReach);

  // A wall on another layer does not stop it either; that is what blockers are for.
  Prop& behindWall = PropAt("BehindWall", kEye + Vector3{0, 0, 1.5f});
  // The wall's front face is at 0.85 m and the prop's at 1.4 m, so the line to the prop runs
  // straight through the wall.
  Box("Wall", kEye + Vector3{0, 0, 0.9f}, {2, 2, 0.1f}, 0);
  Seconds(0.3);
  Tap(behindWall.GetTransform().Position());
  EXPECT_EQ(behindWall.clicks, 1);
}

TEST_F(InteractionManagerTest, ABlockerPassesTheTurnToTheNextTouchOfTheFrame) {
  Prop& hidden = PropAt("Hidden", kEye + Vector3{0, 0, 1.5f});
  // Box puts the blocker on the interactable layer, so the cast does hit it; the tag is what sets
  // it apart. It ends at x = 0.5, while the line to "Aside" passes it at about x = 0.8.
  Box("Blocker", kEye + Vector3{0, 0, 1}, {1, 1, 0.1f}).SetTag("InteractableBlocker");
  Prop& aside = PropAt("Aside", kEye + Vector3{0.8f, 0, 1});
  const int first = TouchAt(hidden.GetTransform().Position());
  const int second = TouchAt(aside.GetTransform().Position());
  Frames(1);
  EXPECT_EQ(hidden.clicks, 0);
  EXPECT_EQ(aside.clicks, 1);
  // Report returns null when the manager holds nothing for this finger in this frame, so this
  // check has to come before the dereferences below.
  ASSERT_TRUE(Report(first));
  EXPECT_EQ(Report(first)->outcome, TapOutcome::Blocked);
  EXPECT_EQ(Report(first)->reached.Get()->Name(), "Blocker");
  EXPECT_EQ(Outcome(second), TapOutcome::Interacted);
}

TEST_F(InteractionManagerTest, OnlyTheFirstTouchThatReachesAPropCounts) {
  Prop& left = PropAt("Left", kEye + Vector3{-0.5f, 0, 1});
  Prop& right = PropAt("Right", kEye + Vector3{0.5f, 0, 1});
  TouchAt(left.GetTransform().Position());
  const int second = TouchAt(right.GetTransform().Position());
  Frames(1);
  EXPECT_EQ(left.clicks, 1);
  EXPECT_EQ(right.clicks, 0);
  // The right prop is within reach too, so its touch is refused only because the left one was
  // queued first and took the frame.
  EXPECT_EQ(Outcome(second), TapOutcome::Skipped);
}

TEST_F(InteractionManagerTest, ATapAtMostAQuarterSecondAfterTheLastDoesNothing) {
  constexpr float kStep = 0.0625f;  // exact in binary, so a quarter second is exactly 4 frames
  Prop& prop = PropAt("Prop", kEye + Vector3{0, 0, 1});
  Prop& other = PropAt("Other", kEye + Vector3{0.6f, 0, 1});
  int onProp = 0;
  // Idles for one frame less than asked and touches in the last, so tapAfter(4) lands 4 * 0.0625 =
  // 0.25 s after the previous call's touches. The count starts at the previous call whether or not
  // its tap was accepted. The prop's touch is queued before the other one, which makes it the one
  // the debounce judges.
  auto tapAfter = [&](int frames) {
    for (int i = 0; i < frames - 1; ++i) Rt().Step(kStep);
    onProp = TouchAt(prop.GetTransform().Position());
    TouchAt(other.GetTransform().Position());
    Rt().Step(kStep);
  };
  tapAfter(1);
  ASSERT_EQ(prop.clicks, 1);
  tapAfter(4);  // exactly 0.25 s later
  EXPECT_EQ(prop.clicks, 1);
  EXPECT_EQ(Outcome(onProp), TapOutcome::TooSoon);
  EXPECT_EQ(other.clicks, 0) << "no other touch of that frame is looked at";
  tapAfter(5);  // 0.3125 s after the accepted one
  EXPECT_EQ(prop.clicks, 2);
}

TEST_F(InteractionManagerTest, ARunningInteractionBlocksTheCastButNotThePointerRoute) {
  Prop& slow = PropAt("Slow", kEye + Vector3{0, 0, 1});
  // Keeps the interaction running after the click, so the flag stays set until the test ends it by
  // hand further down.
  slow.holds = true;
  Prop& castOnly = PropAt("CastOnly", kEye + Vector3{-0.6f, 0, 1});
  Prop& withPointer = PropAt("WithPointer", kEye + Vector3{0.6f, 0, 1});
  withPointer.pointerRoute = true;

  Tap(slow.GetTransform().Position());
  ASSERT_TRUE(Interactable::isAnyActive);
  // Longer than the quarter-second debounce, so the refusal below comes from the running
  // interaction and reads Busy, not TooSoon.
  Seconds(0.3);
  Tap(castOnly.GetTransform().Position());
  EXPECT_EQ(castOnly.clicks, 0);
  EXPECT_EQ(LastOutcome(), TapOutcome::Busy);
  Seconds(0.3);
  Tap(withPointer.GetTransform().Position());
  EXPECT_EQ(withPointer.clicks, 1);
  ASSERT_TRUE(LastReport());
  EXPECT_TRUE(LastReport()->byPointer);

  // The held prop does not finish by itself. Ending its interaction here shows that the same
  // cast-only prop becomes tappable again.
  Interactable::InteractionEnd();
  Seconds(0.3);
  Tap(castOnly.GetTransform().Position());
  EXPECT_EQ(castOnly.clicks, 1);
}

TEST_F(InteractionManagerTest, OneTouchMakesOneInteraction) {
  Prop& prop = PropAt("Prop", kEye + Vector3{0, 0, 1});
  prop.pointerRoute = true;
  Tap(prop.GetTransform().Position());
  EXPECT_EQ(prop.clicks, 1) << "the cast took the touch, so the pointer route left it";
  ASSERT_TRUE(LastReport());
  EXPECT_FALSE(LastReport()->byPointer);

  // Out of the cast's reach the pointer route still takes it, once.
  prop.GetTransform().SetPosition(kEye + Vector3{0, 0, 5});
  Seconds(0.3);
  Tap(prop.GetTransform().Position());
  EXPECT_EQ(prop.clicks, 2);
  ASSERT_TRUE(LastReport());
  EXPECT_TRUE(LastReport()->byPointer);
}

TEST_F(InteractionManagerTest, TheMouseTakesOnlyThePointerRoute) {
  Prop& castOnly = PropAt("CastOnly", kEye + Vector3{-0.6f, 0, 1});
  Prop& withPointer = PropAt("WithPointer", kEye + Vector3{0.6f, 0, 1});
  withPointer.pointerRoute = true;
  for (Prop* prop : {&castOnly, &withPointer}) {
    // A scripted mouse click, not a touch, so there is no finger and no lastTap_; the test judges
    // by the counters alone.
    script_->Click(ScreenPointOf(prop->GetTransform().Position()));
    Frames(2);
  }
  EXPECT_EQ(castOnly.clicks, 0);
  EXPECT_EQ(withPointer.clicks, 1);
  EXPECT_FALSE(Interactable::isAnyActive) << "the pointer route never claims the interaction";
}

TEST_F(InteractionManagerTest, InputOffSilencesTheCastUntilInputOn) {
  Prop& castOnly = PropAt("CastOnly", kEye + Vector3{-0.6f, 0, 1});
  Prop& withPointer = PropAt("WithPointer", kEye + Vector3{0.6f, 0, 1});
  withPointer.pointerRoute = true;
  Messenger::Post(Messages::INPUT_OFF);
  Tap(castOnly.GetTransform().Position());
  EXPECT_EQ(castOnly.clicks, 0);
  EXPECT_EQ(LastOutcome(), TapOutcome::InputOff);
  Tap(withPointer.GetTransform().Position());
  EXPECT_EQ(withPointer.clicks, 1) << "the pointer route does not follow the input switch";

  Messenger::Post(Messages::INPUT_ON);
  // Follows the pointer-route click without a pause, so it also shows that such a click does not
  // hold back the next cast.
  Tap(castOnly.GetTransform().Position());
  EXPECT_EQ(castOnly.clicks, 1);
}

TEST_F(InteractionManagerTest, AnObjectWithoutInteractableIsPassedOverWithoutStartingTheDebounce) {
  engine::GameObject& plain = Box("Plain", kEye + Vector3{0, 0, 1});
  Prop& prop = PropAt("Prop", kEye + Vector3{0.6f, 0, 1});
  Tap(plain.GetTransform().Position());
  EXPECT_EQ(LastOutcome(), TapOutcome::NothingToTap);
  // Comes in the very next frame. Had the tap on the plain box started the debounce, this one
  // would be too soon and the prop would stay at 0.
  Tap(prop.GetTransform().Position());
  EXPECT_EQ(prop.clicks, 1);
}

TEST_F(InteractionManagerTest, LoadingAScenePutsAnEndToAnInteractionLeftRunning) {
  Prop& slow = PropAt("Slow", kEye + Vector3{0, 0, 1});
  slow.holds = true;
  Tap(slow.GetTransform().Position());
  ASSERT_TRUE(Interactable::isAnyActive);
  // The new scene brings a manager of its own, as a level does; the flag is static and is not tied
  // to the lifetime of the old scene's prop.
  Rt().Scenes().RegisterCodeScene("Next", [](engine::Scene& scene) {
    scene.CreateObject("InteractionManager").AddComponent<InteractionManager>();
  });
  ASSERT_TRUE(Rt().Scenes().LoadNow("Next"));
  EXPECT_FALSE(Interactable::isAnyActive);
}

TEST_F(InteractionManagerTest, APianoKeepsTheInteractionForAFifthOfASecond) {
  Piano& piano = Box("Piano", kEye + Vector3{0, 0, 1}).AddComponent<Piano>();
  Tap(piano.GetTransform().Position());
  EXPECT_EQ(LastOutcome(), TapOutcome::Interacted);
  EXPECT_TRUE(Interactable::isAnyActive);
  // The two waits bracket the fifth of a second: still held after 0.15 s, released by 0.25 s.
  Seconds(0.15);
  EXPECT_TRUE(Interactable::isAnyActive);
  Seconds(0.1);
  EXPECT_FALSE(Interactable::isAnyActive);
}

}  // namespace
}  // namespace world_test
