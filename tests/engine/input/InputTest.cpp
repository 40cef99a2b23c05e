/*
 * Feeds scripted key, mouse, touch and screen events to the input system and checks what the
 * static Input and Screen calls report frame by frame. Events are queued through Script(),
 * optionally for a given frame, and show up only once Frames() has run, so each test queues first,
 * steps, then reads. Edges, touch deltas and mouse axes belong to a single frame, while held keys,
 * set axes and the screen size last until something changes them.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "tests/engine/input/InputTestSupport.h"

namespace engine::testing {
namespace {

// The answers of the three key queries in one frame. The defaulted equality lets whole sequences
// be compared at once.
struct KeyFrame {
  bool held;
  bool down;
  bool up;
  bool operator==(const KeyFrame&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print a failed comparison, so
// it has to stay in the namespace of KeyFrame.
void PrintTo(const KeyFrame& k, std::ostream* os) {
  *os << "{held " << k.held << ", down " << k.down << ", up " << k.up << "}";
}

class InputEdgesTest : public InputTest {
 protected:
  // Steps one frame at a time and records what Input says of `key` after each.
  std::vector<KeyFrame> Watch(KeyCode key, int frames) {
    std::vector<KeyFrame> seen;
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      seen.push_back({Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key)});
    }
    return seen;
  }
};

TEST_F(InputEdgesTest, DownAndUpLastExactlyOneFrame) {
  // Frames count from 1, so the press at frame 2 is the second entry. The key is held in frames 2
  // and 3; in frame 4 it is up and no longer held.
  Script().PressKey(KeyCode::W, AtFrame{2});
  Script().ReleaseKey(KeyCode::W, AtFrame{4});
  const std::vector<KeyFrame> expected{
      {false, false, false}, {true, true, false}, {true, false, false}, {false, false, true}, {false, false, false}};
  EXPECT_EQ(Watch(KeyCode::W, 5), expected);
}

TEST_F(InputEdgesTest, APressAndReleaseInOneFrameStillShowsBothEdges) {
  // Both events fall in the first frame. The key ends it released, yet down and up are both
  // reported, so a very quick press is not lost.
  Script().PressKey(KeyCode::Space);
  Script().ReleaseKey(KeyCode::Space);
  const std::vector<KeyFrame> expected{{false, true, true}, {false, false, false}};
  EXPECT_EQ(Watch(KeyCode::Space, 2), expected);
}

TEST_F(InputEdgesTest, ARepeatedPressIsNoNewEdge) {
  Script().PressKey(KeyCode::E);
  // The key is still held from frame 1, so the second press leaves down false in frame 2.
  Script().PressKey(KeyCode::E, AtFrame{2});
  const std::vector<KeyFrame> expected{{true, true, false}, {true, false, false}};
  EXPECT_EQ(Watch(KeyCode::E, 2), expected);
}

TEST_F(InputEdgesTest, MouseButtonsAndAnyKey) {
  Script().MoveMouse({300.f, 200.f});
  Script().PressMouseButton(1);
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::AnyKeyDown());
  EXPECT_EQ(Input::MousePosition(), (Vector2{300.f, 200.f}));
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButton(1));
  // AnyKeyDown is an edge and lasts one frame; AnyKey stays true while the button is held. Both
  // count mouse buttons as well as keys.
  EXPECT_FALSE(Input::AnyKeyDown());
  EXPECT_TRUE(Input::AnyKey());
  Script().ReleaseMouseButton(1);
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_FALSE(Input::AnyKey());
}

TEST_F(InputEdgesTest, BadButtonsAndTouchIndicesReadAsNothing) {
  // Numbers that stand for no button or key read as not pressed, and a touch index past the end
  // gives a touch whose finger id is -1.
  EXPECT_FALSE(Input::GetMouseButton(7));
  EXPECT_FALSE(Input::GetMouseButtonDown(-1));
  EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(250)));
  EXPECT_EQ(Input::GetTouch(0).fingerId, -1);
}

TEST_F(InputEdgesTest, TapKeyPressesForOneFrame) {
  // Running some frames first shows that the tap is timed from the current frame and not from the
  // start of the run.
  Frames(3);
  Script().TapKey(KeyCode::Escape);
  const std::vector<KeyFrame> expected{{true, true, false}, {false, false, true}, {false, false, false}};
  EXPECT_EQ(Watch(KeyCode::Escape, 3), expected);
}

// A plain TEST with its own Runtime, because the fixture would install an input system. Each query
// must then fall back to its idle value.
TEST(InputWithoutSystem, EveryCallReadsIdle) {
  Runtime runtime;
  runtime.Step(1.f / 60.f);
  EXPECT_FALSE(Input::GetKey(KeyCode::W));
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.f);
  EXPECT_EQ(Screen::Size(), kDefaultScreenSize);
}

// --- Touches ---------------------------------------------------------------------------------

class TouchTest : public InputTest {
 protected:
  std::vector<TouchPhase> PhasesOf(int finger, int frames) {
    std::vector<TouchPhase> phases;
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      const Touch* touch = State().FindTouch(finger);
      // Canceled also stands for a finger that is not listed, and the loop stops there, so the
      // result can be shorter than `frames`.
      phases.push_back(touch ? touch->phase : TouchPhase::Canceled);
      if (!touch) break;
    }
    return phases;
  }
};

TEST_F(TouchTest, PhasesFollowTheFinger) {
  Script().BeginTouch(3, {10.f, 10.f}, AtFrame{1});
  Script().MoveTouch(3, {15.f, 12.f}, AtFrame{3});
  Script().EndTouch(3, AtFrame{4});
  // Frame 2 has no event, hence Stationary. The ended touch is still listed in frame 4 and gone in
  // frame 5.
  EXPECT_EQ(PhasesOf(3, 5), (std::vector{TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved,
                                         TouchPhase::Ended, TouchPhase::Canceled}));
}

TEST_F(TouchTest, MovesAddUpWithinAFrameAndResetAfter) {
  Script().BeginTouch(0, {100.f, 100.f});
  Frames(1);
  Script().MoveTouch(0, {110.f, 100.f});
  Script().MoveTouch(0, {130.f, 90.f});
  Frames(1);
  Touch touch = Input::GetTouch(0);
  EXPECT_EQ(touch.phase, TouchPhase::Moved);
  EXPECT_EQ(touch.position, (Vector2{130.f, 90.f}));
  // The delta covers the whole frame: 130 - 100 and 90 - 100, not just the last move's 20 and -10.
  EXPECT_EQ(touch.deltaPosition, (Vector2{30.f, -10.f}));
  Frames(1);
  touch = Input::GetTouch(0);
  EXPECT_EQ(touch.phase, TouchPhase::Stationary);
  EXPECT_EQ(touch.deltaPosition, (Vector2{}));
}

TEST_F(TouchTest, ABeginAndEndInOneFrameShowsBothPhases) {
  Script().BeginTouch(1, {50.f, 50.f});
  Script().EndTouch(1);
  // The end is put off by a frame, so code that looks once a frame sees Began before Ended.
  EXPECT_EQ(PhasesOf(1, 3), (std::vector{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Canceled}));
}

TEST_F(TouchTest, TouchesAreListedInTheOrderTheyBegan) {
  Script().BeginTouch(7, {1.f, 1.f});
  Script().BeginTouch(2, {2.f, 2.f});
  Frames(1);
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
  Script().CancelTouch(7);
  Frames(1);
  // A cancelled touch stays listed for one frame and is then removed, which shifts finger 2 from
  // index 1 to 0. Only the finger id identifies a touch across frames.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  Frames(1);
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
}

TEST_F(TouchTest, MovesAndEndsOfUnknownFingersAreIgnored) {
  Script().MoveTouch(4, {1.f, 1.f});
  Script().EndTouch(5);
  Frames(1);
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(TouchTest, ATapBeginsAndEndsOnTheFollowingFrames) {
  Frames(2);
  Script().Tap({640.f, 360.f});
  Frames(1);
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frames(1);
  EXPECT_EQ(Input::TouchCount(), 0);
}

// --- Axes -----------------------------------------------------------------------------------

class AxisTest : public InputTest {};

TEST_F(AxisTest, KeysGiveRawStepsAndSmoothedRamps) {
  Script().PressKey(KeyCode::D);
  Frames(1);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.f);
  // The smoothed axis climbs by sensitivity times frame time, so after one frame it is one step
  // above zero while the raw axis is already at 1.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), kAxisSensitivity * kStep, 1e-5f);
  Frames(30);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.f);
  Script().PressKey(KeyCode::LeftArrow);
  Frames(1);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.f);  // both directions held cancel out
  Script().ReleaseKey(KeyCode::D);
  Frames(1);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -1.f);
}

TEST_F(AxisTest, ReversingSnapsThroughZero) {
  Script().PressKey(KeyCode::W);
  Frames(10);
  // Makes sure there is a clear forward value to lose; otherwise the check after the reversal
  // would prove little.
  ASSERT_GT(Input::GetAxis("Vertical"), 0.4f);
  Script().ReleaseKey(KeyCode::W);
  Script().PressKey(KeyCode::S);
  Frames(1);
  // Easing back from above 0.4 would still read positive after one frame. One step below zero
  // shows that the ramp started again from zero.
  EXPECT_NEAR(Input::GetAxis("Vertical"), -kAxisSensitivity * kStep, 1e-5f);
}

TEST_F(AxisTest, ReleasedKeysFallBackToZero) {
  Script().PressKey(KeyCode::UpArrow);
  Frames(30);
  Script().ReleaseKey(KeyCode::UpArrow);
  Frames(5);
  // With no opposite key there is no snap: five frames take off five steps, at the same rate as
  // the climb.
  EXPECT_NEAR(Input::GetAxis("Vertical"), 1.f - 5.f * kAxisSensitivity * kStep, 1e-4f);
  Frames(30);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.f);
}

TEST_F(AxisTest, MouseAxesAreThisFramesMovement) {
  Script().MoveMouse({500.f, 500.f});  // the first position is no movement
  Frames(1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.f);
  Script().MoveMouse({520.f, 490.f});
  Frames(1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 20.f * kMouseAxisPerPixel);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Y"), -10.f * kMouseAxisPerPixel);
  // The pointer has not moved in this frame, so the axis drops to zero at once, without smoothing.
  Frames(1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.f);
}

TEST_F(AxisTest, ASetAxisHoldsAheadOfItsKeysUntilCleared) {
  Script().PressKey(KeyCode::D);
  // The set value wins although the held D key gives a larger 1, and it is not smoothed. Once it
  // is cleared, D counts again because it was never released.
  Script().SetAxis("Horizontal", -0.25f);
  Script().SetAxis("Lean", 0.5f);
  Frames(1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.25f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Lean"), 0.5f);
  Script().ClearAxis("Horizontal");
  Frames(1);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.f);
}

TEST_F(AxisTest, AnUnknownAxisReadsZero) {
  Frames(1);
  EXPECT_EQ(Input::GetAxis("Jump"), 0.f);
  EXPECT_EQ(Input::GetAxisRaw("Jump"), 0.f);
}

TEST_F(AxisTest, ScreenSizeComesFromTheSourceAndRefusesNonsense) {
  Script().SetScreenSize({1280.f, 720.f});
  Frames(1);
  EXPECT_EQ(Screen::Width(), 1280);
  // One bad side refuses the whole size, so the last good one stays.
  Script().SetScreenSize({0.f, 720.f});
  Frames(1);
  EXPECT_EQ(Screen::Size(), (Vector2{1280.f, 720.f}));
}

// --- Key names ------------------------------------------------------------------------------

TEST(KeyCodeNames, RoundTripAndIgnoreCase) {
  // Skips value 0. Each other key needs a name of its own, since a shared one would come back as
  // the wrong key.
  for (size_t i = 1; i < kKeyCodeCount; ++i) {
    const auto key = static_cast<KeyCode>(i);
    EXPECT_EQ(KeyCodeFromName(KeyCodeName(key)), key) << KeyCodeName(key);
  }
  EXPECT_EQ(KeyCodeFromName("escape"), KeyCode::Escape);
  EXPECT_EQ(KeyCodeFromName("None"), std::nullopt);
  EXPECT_EQ(KeyCodeFromName("Hyper"), std::nullopt);
}

}  // namespace
}  // namespace engine::testing
