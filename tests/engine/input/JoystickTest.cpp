/*
 * Drives on-screen sticks with scripted touches and checks both the stick's own values and the
 * input axes it feeds. A stick takes a finger that begins on it, or in its region when dynamic,
 * and keeps it until the touch ends or the stick is switched off. Touch events are seen only when
 * a frame runs, so the tests step after each change before they read.
 */
#include "engine/input/Joystick.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "tests/engine/input/InputTestSupport.h"

namespace engine::testing {
namespace {

constexpr Vector2 kCentre{200.f, 200.f};

class JoystickTest : public InputTest {
 protected:
  // Position and touches share one pixel space. Radius and dead zone are set here so that the
  // expected values below follow from 100 and 0.2.
  Joystick& MakeStick(Vector2 centre, const char* name = "Stick") {
    GameObject& object = GameObject::Create(name);
    object.GetTransform().SetPosition({centre.x, centre.y, 0.f});
    Joystick& stick = object.AddComponent<Joystick>();
    stick.SetRadius(100.f);
    stick.SetDeadZone(0.2f);
    return stick;
  }

  // A finger that goes down at `from` in one frame and moves to `to` in the next.
  void Drag(int finger, Vector2 from, Vector2 to) {
    Script().BeginTouch(finger, from);
    // This frame lets the stick see the touch begin at `from`; whether it takes the finger depends
    // on that point and not on `to`.
    Frames(1);
    Script().MoveTouch(finger, to);
    Frames(1);
  }
};

struct StickCase {
  const char* what;
  Vector2 to;
  Vector2 expected;
};

TEST_F(JoystickTest, ValueFollowsTheFingerPastTheDeadZone) {
  // The value is (distance / 100 - 0.2) / 0.8, clamped to 1, along the finger's direction. 60
  // pixels give 0.4 / 0.8 = 0.5. An offset of (-30, -40) is 50 pixels long, so it gives 0.375
  // along (-0.6, -0.8).
  const StickCase cases[] = {
      {"inside the dead zone", {210.f, 200.f}, {0.f, 0.f}},
      {"at the edge", {300.f, 200.f}, {1.f, 0.f}},
      {"half way past the dead zone", {260.f, 200.f}, {0.5f, 0.f}},
      {"beyond the edge, clamped", {200.f, 500.f}, {0.f, 1.f}},
      {"down and left", {200.f - 30.f, 200.f - 40.f}, {-0.6f * 0.375f, -0.8f * 0.375f}},
  };
  Joystick& stick = MakeStick(kCentre);
  int finger = 0;
  for (const StickCase& c : cases) {
    Drag(finger, kCentre, c.to);
    EXPECT_TRUE(stick.IsHeld()) << c.what;
    EXPECT_NEAR(stick.Horizontal(), c.expected.x, 1e-4f) << c.what;
    EXPECT_NEAR(stick.Vertical(), c.expected.y, 1e-4f) << c.what;
    // Each case uses a new finger id, and the frame after the end lets the stick go before the
    // next one begins.
    Script().EndTouch(finger++);
    Frames(1);
    EXPECT_FALSE(stick.IsHeld()) << c.what;
    EXPECT_EQ(stick.Direction(), (Vector2{})) << c.what;
  }
}

TEST_F(JoystickTest, DrivesInputAxesAlongsideTheKeys) {
  MakeStick(kCentre);
  Drag(0, kCentre, {260.f, 200.f});
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.5f);  // not smoothed
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.5f);
  // The finger still holds the stick at 0.5. Adding the two would give -0.5; the key's -1 is
  // larger in size and is taken whole.
  Script().PressKey(KeyCode::A);
  Frames(1);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -1.f);  // the larger of the two wins
  Script().ReleaseKey(KeyCode::A);
  Script().EndTouch(0);
  Frames(1);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.f);
}

TEST_F(JoystickTest, IgnoresTouchesThatBeginOffIt) {
  Joystick& stick = MakeStick(kCentre);
  // The touch begins 150 pixels from the centre, outside the radius of 100.
  Drag(0, {350.f, 200.f}, {260.f, 200.f});  // slides onto it after beginning elsewhere
  EXPECT_FALSE(stick.IsHeld());
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.f);
}

TEST_F(JoystickTest, DynamicStickRecentresWhereTheTouchBeganAndStaysThere) {
  Joystick& stick = MakeStick(kCentre);
  stick.SetDynamic(true);
  // The region is given in fractions of the screen: here the left half at full height.
  stick.SetRegion({0.f, 0.f}, {0.5f, 1.f});
  Drag(0, {300.f, 400.f}, {380.f, 400.f});
  EXPECT_EQ(stick.Centre(), (Vector2{300.f, 400.f}));
  // 80 pixels from the new centre: (0.8 - 0.2) / 0.8 = 0.75.
  EXPECT_NEAR(stick.Horizontal(), 0.75f, 1e-4f);
  Script().EndTouch(0);
  Frames(1);
  EXPECT_EQ(stick.Centre(), (Vector2{300.f, 400.f}));

  Drag(1, {1500.f, 400.f}, {1600.f, 400.f});  // the right half is outside its region
  EXPECT_FALSE(stick.IsHeld());
  EXPECT_EQ(stick.Centre(), (Vector2{300.f, 400.f}));
}

TEST_F(JoystickTest, AFingerDrivesOneStickOnly) {
  Joystick& first = MakeStick(kCentre, "First");
  Joystick& second = MakeStick(kCentre, "Second");  // on top of the first
  Drag(0, kCentre, {300.f, 200.f});
  EXPECT_TRUE(first.IsHeld());
  EXPECT_FALSE(second.IsHeld());
  // The first stick is busy with finger 0, so a second finger at the same spot goes to the stick
  // that is free.
  Drag(1, kCentre, {200.f, 100.f});
  EXPECT_TRUE(second.IsHeld());
  EXPECT_FLOAT_EQ(first.Horizontal(), 1.f);
  EXPECT_FLOAT_EQ(second.Vertical(), -1.f);
}

TEST_F(JoystickTest, NotInteractableLetsGoAndTakesNothing) {
  Joystick& stick = MakeStick(kCentre);
  Drag(0, kCentre, {300.f, 200.f});
  stick.SetInteractable(false);
  Frames(1);
  EXPECT_FALSE(stick.IsHeld());
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.f);
  Drag(1, kCentre, {300.f, 200.f});
  EXPECT_FALSE(stick.IsHeld());
  stick.SetInteractable(true);
  Frames(1);
  EXPECT_FALSE(stick.IsHeld());  // a finger already down is not taken over
}

TEST_F(JoystickTest, ADisabledStickReadsZero) {
  Joystick& stick = MakeStick(kCentre);
  Drag(0, kCentre, {300.f, 200.f});
  // The finger is still down, so the stick itself has to let go and clear its axis.
  stick.SetEnabled(false);
  Frames(1);
  EXPECT_FALSE(stick.IsHeld());
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.f);
}

}  // namespace
}  // namespace engine::testing
