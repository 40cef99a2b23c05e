/*
 * Feeds window events to a WindowInput and reads the outcome from an InputState. Events wait in
 * the WindowInput until Frame() pumps them across, so each test sends some events, runs a frame
 * and then looks at the state. Presses, releases, typed text, dropped files and the wheel show for
 * a single frame, while held keys and touches carry over until they are let go.
 */
#include "engine/window/WindowInput.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class WindowInputTest : public ::testing::Test {
 protected:
  // One empty frame runs first, so a test's events arrive in an input system already under way.
  WindowInputTest() { Frame(); }

  // One frame as the input system runs it.
  void Frame() {
    // BeginFrame has to come first: it retires what lasted only one frame, and Pump then adds the
    // new events. The other way round, it would act on events that had only just arrived.
    state_.BeginFrame();
    input_.Pump(state_, ++frame_);
  }

  WindowInput input_;
  InputState state_;
  int frame_ = 0;
};

TEST_F(WindowInputTest, KeysGoDownOnceHowEverLongTheSystemRepeatsThem) {
  input_.Key(KeyCode::W, true);
  input_.Key(KeyCode::W, true);  // the system's repeat
  Frame();
  EXPECT_TRUE(state_.GetKeyDown(KeyCode::W));
  // A repeat arriving in a later frame must not count as a second press, though the key still
  // reads as held.
  input_.Key(KeyCode::W, true);
  Frame();
  EXPECT_FALSE(state_.GetKeyDown(KeyCode::W));
  EXPECT_TRUE(state_.GetKey(KeyCode::W));
  input_.Key(KeyCode::W, false);
  Frame();
  EXPECT_TRUE(state_.GetKeyUp(KeyCode::W));
}

// Files dropped on the window are read in the next frame, in order, and only in that frame.
TEST_F(WindowInputTest, DroppedFilesTypedTextAndTheWheelLastOneFrame) {
  input_.FileDropped("/home/me/face.png");
  input_.FileDropped("/home/me/other.jpg");
  input_.TextTyped("fa");
  input_.TextTyped("\xC3\xA7e");  // "ce" with a cedilla: one character of two bytes
  input_.WheelScrolled({0.f, 1.f});
  input_.WheelScrolled({0.f, 2.f});
  // Nothing reaches the state before the frame is pumped.
  EXPECT_TRUE(state_.DroppedFiles().empty());
  Frame();
  EXPECT_EQ(state_.DroppedFiles(), (std::vector<std::string>{"/home/me/face.png", "/home/me/other.jpg"}));
  EXPECT_EQ(state_.TypedText(), "fa\xC3\xA7e");
  // Wheel steps within one frame add up, 1 + 2 = 3, just as the typed pieces are joined.
  EXPECT_EQ(state_.MouseScrollDelta(), (Vector2{0.f, 3.f}));
  Frame();
  EXPECT_TRUE(state_.DroppedFiles().empty());
  EXPECT_TRUE(state_.TypedText().empty());
  EXPECT_EQ(state_.MouseScrollDelta(), (Vector2{}));
}

// A held left button is a finger on the glass: moving the mouse drags it, as a picture on the
// custom monster's mask is dragged.
TEST_F(WindowInputTest, AHeldLeftButtonDragsItsFinger) {
  input_.ScreenResized({1280.f, 720.f});
  input_.MouseMoved({100.f, 200.f}, {});
  input_.MouseButton(0, true, {100.f, 200.f});
  Frame();
  input_.MouseMoved({130.f, 190.f}, {30.f, -10.f});
  Frame();
  ASSERT_EQ(state_.TouchCount(), 1);
  EXPECT_EQ(state_.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(state_.GetTouch(0).position, (Vector2{130.f, 190.f}));
  // The movement since the last frame: 130 - 100 = 30 across and 190 - 200 = -10 down.
  EXPECT_EQ(state_.GetTouch(0).deltaPosition, (Vector2{30.f, -10.f}));
  input_.MouseButton(0, false, {130.f, 190.f});
  // The touch is still listed in this frame, as ended, and is gone in the next.
  Frame();
  input_.MouseMoved({300.f, 300.f}, {170.f, 110.f});
  Frame();
  EXPECT_EQ(state_.TouchCount(), 0) << "a pointer with no button held touches nothing";
}

TEST_F(WindowInputTest, AQuickPressWithinOneFrameStillCounts) {
  // Both events fall between two frames, so comparing only the key's state at each pump would miss
  // the press.
  input_.Key(KeyCode::Escape, true);
  input_.Key(KeyCode::Escape, false);
  Frame();
  EXPECT_TRUE(state_.GetKeyDown(KeyCode::Escape));
}

TEST_F(WindowInputTest, TheLeftButtonTapsWhereThePointerIsAndTheOthersStayButtons) {
  input_.ScreenResized({1280.f, 720.f});
  input_.MouseButton(0, true, {100.f, 200.f});
  input_.MouseButton(1, true, {100.f, 200.f});
  Frame();
  ASSERT_EQ(state_.TouchCount(), 1);
  EXPECT_EQ(state_.GetTouch(0).fingerId, WindowInput::kPointerFinger);
  EXPECT_EQ(state_.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(state_.GetTouch(0).position, (Vector2{100.f, 200.f}));
  EXPECT_FALSE(state_.GetMouseButton(0)) << "a click is a tap, not also a button";
  EXPECT_TRUE(state_.GetMouseButtonDown(1));
  input_.MouseButton(0, false, {100.f, 200.f});
  Frame();
  // The lifted finger stays in the list for one frame, so that whoever reads the touches can see
  // it end.
  EXPECT_EQ(state_.GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(WindowInputTest, ACapturedPointerTurnsTheViewAndTapsTheMiddleOfTheScreen) {
  input_.ScreenResized({1280.f, 720.f});
  input_.SetPointerCaptured(true);
  input_.MouseMoved({5.f, 5.f}, {0.f, 0.f});
  Frame();
  input_.MouseMoved({5.f, 5.f}, {30.f, -10.f});  // where the system says is ignored
  // The press reports (5, 5), but a captured pointer taps the centre of the screen: half of 1280 x
  // 720 is (640, 360).
  input_.MouseButton(0, true, {5.f, 5.f});
  Frame();
  EXPECT_EQ(state_.MouseDelta(), (Vector2{30.f, -10.f}));
  EXPECT_FLOAT_EQ(state_.GetAxisRaw("Mouse X"), 30.f * kMouseAxisPerPixel);
  ASSERT_EQ(state_.TouchCount(), 1);
  EXPECT_EQ(state_.GetTouch(0).position, (Vector2{640.f, 360.f}));
  EXPECT_EQ(state_.ScreenSize(), (Vector2{1280.f, 720.f}));
}

TEST_F(WindowInputTest, LosingFocusLetsGoOfEverythingHeld) {
  input_.Key(KeyCode::W, true);
  input_.MouseButton(0, true, {10.f, 10.f});
  input_.Finger(1, 7, TouchPhase::Began, {50.f, 50.f});
  Frame();
  // The mouse's finger and the real one are two separate touches.
  ASSERT_EQ(state_.TouchCount(), 2);
  input_.ReleaseAll();
  Frame();
  EXPECT_TRUE(state_.GetKeyUp(KeyCode::W));
  for (int i = 0; i < state_.TouchCount(); ++i) EXPECT_EQ(state_.GetTouch(i).phase, TouchPhase::Ended);
  // The system never sent a release for W. Had ReleaseAll not forgotten the key, this press would
  // pass for a repeat and be dropped.
  input_.Key(KeyCode::W, true);
  Frame();
  EXPECT_TRUE(state_.GetKeyDown(KeyCode::W)) << "the key is new again once back";
}

TEST_F(WindowInputTest, FingersGetSmallIdsThatAreReusedAndStrayEndsAreIgnored) {
  // The system's ids 1001 and 1002 become 0 and 1 in order of arrival. The end of 999, which never
  // began here, takes no id and makes no touch.
  input_.Finger(1, 1001, TouchPhase::Began, {10.f, 10.f});
  input_.Finger(1, 1002, TouchPhase::Began, {20.f, 20.f});
  input_.Finger(1, 999, TouchPhase::Ended, {0.f, 0.f});  // began before the window looked
  Frame();
  ASSERT_EQ(state_.TouchCount(), 2);
  EXPECT_EQ(state_.GetTouch(0).fingerId, 0);
  EXPECT_EQ(state_.GetTouch(1).fingerId, 1);
  input_.Finger(1, 1001, TouchPhase::Moved, {15.f, 12.f});
  input_.Finger(1, 1001, TouchPhase::Ended, {15.f, 12.f});
  Frame();
  // 1001 has ended and given back 0, while 1002 still holds 1, so the new finger gets 0.
  input_.Finger(1, 1003, TouchPhase::Began, {30.f, 30.f});
  Frame();
  const Touch* reused = state_.FindTouch(0);
  ASSERT_NE(reused, nullptr);
  EXPECT_EQ(reused->position, (Vector2{30.f, 30.f}));
}

}  // namespace
}  // namespace engine
