/*
 * Tests how the parts of the match HUD react to messages, to pausing and to the session's state.
 * Each test builds the objects it needs in a freshly loaded level, then posts through Messenger or
 * drives PauseManager and looks at the visible result. Objects are mostly created inactive, wired,
 * and only then activated, because the components start working on activation. Many checks follow
 * a message with no frame in between, so those reactions have to happen within the post itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchTest.h"
#include "engine/input/Joystick.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/GameSession.h"
#include "game/common/Messenger.h"
#include "game/localization/ScriptLocalization.h"
#include "game/match/EndlessModeBagsCounter.h"
#include "game/match/FeedbackLabel.h"
#include "game/match/HandleDynamicJoystickOptionChange.h"
#include "game/match/HideWhenEnemyVision.h"
#include "game/match/HideWhenGamePaused.h"
#include "game/match/HudManager.h"
#include "game/match/MonstersVoiceLabel.h"
#include "game/match/PauseManager.h"
#include "game/match/TouchInputStatus.h"

namespace match_test {
namespace {

class HudTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    LoadLevel();
  }

  // A label with its background; both start hidden, as a HUD holds them.
  template <class Label>
  Label& MakeLabel(const char* name) {
    engine::GameObject& object = engine::GameObject::Create(name);
    // Inactive while the text and background are assigned, so the label does not start with empty
    // fields.
    object.SetActive(false);
    auto& label = object.AddComponent<Label>();
    label.textField = &object.AddComponent<engine::Text>();
    label.background = &engine::GameObject::Create(std::string(name) + "Background").AddComponent<engine::Image>();
    label.background->SetEnabled(false);
    object.SetActive(true);
    return label;
  }
  // Needs both the background and a text, so a false result says only that one of them is gone;
  // where the text matters it is checked separately.
  static bool Showing(const TimedLabel& label) { return label.background->Enabled() && !label.textField->GetText().empty(); }
};

// A HUD button as the map, journal and tovi buttons are made: its own image and button, a
// panel, a counter text and a badge object.
struct HudButton {
  HideWhenGamePaused* hider = nullptr;
  engine::Button* button = nullptr;
  engine::Image* icon = nullptr;
  engine::GameObject* panel = nullptr;
  engine::GameObject* badge = nullptr;
  engine::Text* counter = nullptr;

  // Shown() and Hidden() are not opposites. A button with its icon gone but its counter still
  // visible is neither, so a half-hidden button fails both kinds of check. Whether the button can
  // be pressed is not part of either.
  bool Shown() const {
    return icon->Enabled() && panel->ActiveSelf() && badge->ActiveSelf() && counter->Enabled();
  }
  bool Hidden() const {
    return !icon->Enabled() && !panel->ActiveSelf() && !badge->ActiveSelf() && !counter->Enabled();
  }
};

// Builds one complete button and returns plain pointers to its parts. The struct owns nothing: the
// objects belong to the engine, so it must not be used after they are destroyed.
HudButton MakeHudButton(const char* name) {
  HudButton b;
  engine::GameObject& object = engine::GameObject::Create(name);
  // Kept inactive until all the hider's fields are filled.
  object.SetActive(false);
  b.icon = &object.AddComponent<engine::Image>();
  b.button = &object.AddComponent<engine::Button>();
  b.hider = &object.AddComponent<HideWhenGamePaused>();
  b.panel = &engine::GameObject::Create(std::string(name) + "Panel");
  b.badge = &engine::GameObject::Create(std::string(name) + "Badge");
  b.counter = &engine::GameObject::Create(std::string(name) + "Counter").AddComponent<engine::Text>();
  b.hider->panel = b.panel;
  b.hider->images = {b.icon};
  b.hider->all = {b.badge, nullptr};  // a missing entry is skipped
  b.hider->text = b.counter;
  object.SetActive(true);
  return b;
}

TEST_F(HudTest, HudButtonsHideWhilePausedAndWhileTheMonsterViewIsOn) {
  MakePlayer();
  auto& pause = engine::GameObject::Create("PauseManager").AddComponent<PauseManager>();
  std::vector<HudButton> buttons = {MakeHudButton("MapButton"), MakeHudButton("JournalButton"),
                                    MakeHudButton("ToviButton")};
  Seconds(1.2);
  // Asserted, because the hiding checks below would prove nothing about buttons that were never
  // visible.
  for (const auto& b : buttons) ASSERT_TRUE(b.Shown());

  pause.ShowMenu();
  // No frame runs between the call and the check, so the hider must react at once.
  for (const auto& b : buttons) EXPECT_TRUE(b.Hidden());
  pause.HideMenu();
  for (const auto& b : buttons) EXPECT_TRUE(b.Shown());

  Messenger::Post(Messages::GHOST_VISION, true);
  for (const auto& b : buttons) EXPECT_TRUE(b.Hidden());
  Messenger::Post(Messages::GHOST_VISION, false);
  for (const auto& b : buttons) EXPECT_TRUE(b.Shown());

  // A button switched off (no charges left) stays off when the HUD comes back.
  buttons[2].button->SetInteractable(false);
  // A second pause, entered without the menu, hides and restores the HUD once more after the
  // button was switched off.
  pause.PauseOn(false);
  pause.PauseOff();
  // Visibility comes back, but being pressable is a separate state that the hider must restore to
  // what it was, not simply switch on.
  EXPECT_TRUE(buttons[2].Shown());
  EXPECT_FALSE(buttons[2].button->Interactable());
}


// Nothing of the match stays over the revive offer: a pause that ends meanwhile (its video)
// brings nothing back; the revive does.
TEST_F(HudTest, HudButtonsStayHiddenFromTheCatchToTheRevive) {
  MakePlayer();
  auto& pause = engine::GameObject::Create("PauseManager").AddComponent<PauseManager>();
  std::vector<HudButton> buttons = {MakeHudButton("SprintButton"), MakeHudButton("ToviButton")};
  Seconds(1.2);
  Messenger::Post(Messages::DEATH);
  for (const auto& b : buttons) EXPECT_TRUE(b.Hidden());
  // The end of a pause and the end of the monster view each bring the buttons back in normal play.
  // Both are tried here after the catch, and neither may do so before the revive.
  pause.PauseOn(false);
  pause.PauseOff();
  Messenger::Post(Messages::GHOST_VISION, false);
  for (const auto& b : buttons) EXPECT_TRUE(b.Hidden()) << "still caught";
  Messenger::Post(Messages::REVIVE);
  for (const auto& b : buttons) EXPECT_TRUE(b.Shown());
}
TEST_F(HudTest, ControlsStepAsideForTheMonsterView) {
  engine::GameObject& object = engine::GameObject::Create("Sprint");
  object.SetActive(false);
  // The button sits on the hider's own object and is never assigned to it; the hider has to find
  // it there.
  auto& button = object.AddComponent<engine::Button>();
  auto& hider = object.AddComponent<HideWhenEnemyVision>();
  auto& icon = engine::GameObject::Create("SprintIcon").AddComponent<engine::Image>();
  auto& label = engine::GameObject::Create("SprintLabel").AddComponent<engine::Text>();
  // The null entry stands for an unassigned slot in the list and must be skipped.
  hider.imagesToHide = {&icon, nullptr};
  hider.textToHide = &label;
  object.SetActive(true);

  Messenger::Post(Messages::GHOST_VISION, true);
  EXPECT_FALSE(icon.Enabled());
  EXPECT_FALSE(button.Interactable());
  EXPECT_FALSE(label.Enabled());
  Messenger::Post(Messages::GHOST_VISION, false);
  EXPECT_TRUE(icon.Enabled());
  EXPECT_TRUE(button.Interactable());
  EXPECT_TRUE(label.Enabled());
}

TEST_F(HudTest, FeedbackStaysThreeSecondsAfterTheLastMessage) {
  auto& label = MakeLabel<FeedbackLabel>("Feedback");
  Messenger::Post(Messages::FEEDBACK_LABEL, "The door is locked");
  EXPECT_TRUE(Showing(label));
  Seconds(2.0);
  Messenger::Post(Messages::FEEDBACK_LABEL, "A bag!");
  // Now 4.9 seconds after the first message but 2.9 after the second: a timer not restarted would
  // have run out at 3.0.
  Seconds(2.9);
  EXPECT_TRUE(Showing(label)) << "the second message restarted the time";
  EXPECT_EQ(label.textField->GetText(), "A bag!");
  // Brings the second message to 3.1 seconds, just past its time.
  Seconds(0.2);
  EXPECT_FALSE(Showing(label));
  EXPECT_EQ(label.textField->GetText(), "");

  std::vector<std::string> shown;
  for (const auto& line : Logged("label")) shown.push_back(line["text"]);
  // Three entries: the second message replaces the first directly, with no blank between them, and
  // the empty one is logged when the time runs out.
  EXPECT_EQ(shown, (std::vector<std::string>{"The door is locked", "A bag!", ""}));
}

TEST_F(HudTest, TheMonstersLineGoesAfterFiveSecondsOrWithTheMonsterView) {
  auto& label = MakeLabel<MonstersVoiceLabel>("MonstersVoice");
  Messenger::Post(Messages::MONSTERS_VOICE, "I can smell you");
  // Checked at 4.9 and again at 5.1 seconds, on either side of the five-second limit.
  Seconds(4.9);
  EXPECT_TRUE(Showing(label));
  Seconds(0.2);
  EXPECT_FALSE(Showing(label));

  Messenger::Post(Messages::MONSTERS_VOICE, "Where are you?");
  Messenger::Post(Messages::MONSTERS_VOICE, "Come out");
  // The line goes on either change of the view: false is tried here and true below, each well
  // before the five seconds are over.
  Messenger::Post(Messages::GHOST_VISION, false);
  EXPECT_FALSE(Showing(label));
  Messenger::Post(Messages::MONSTERS_VOICE, "Found you");
  Messenger::Post(Messages::GHOST_VISION, true);
  EXPECT_FALSE(Showing(label));
}

TEST_F(HudTest, TheBagCounterShowsOnlyInTheEndlessMode) {
  for (Mode mode : {Mode::STANDARD, Mode::HALLOWEEN, Mode::ENDLESS}) {
    SCOPED_TRACE(EnumName(mode));
    // Set before the level is loaded and the counter made, so both see the mode under test.
    GameSession::mode = mode;
    LoadLevel();
    engine::GameObject& object = engine::GameObject::Create("BagsCounter");
    object.SetActive(false);
    auto& text = object.AddComponent<engine::Text>();
    object.AddComponent<EndlessModeBagsCounter>();
    object.SetActive(true);
    // Two bags make the endless counter read " 2" after its localized caption. In the other modes
    // the object has switched itself off and its text stays empty.
    Messenger::Post(Messages::MONEY_BAG_FOUND);
    Messenger::Post(Messages::MONEY_BAG_FOUND);
    if (mode == Mode::ENDLESS) {
      EXPECT_TRUE(object.ActiveSelf());
      EXPECT_EQ(text.GetText(), ScriptLocalization::CollectedBags() + " 2");
    } else {
      EXPECT_FALSE(object.ActiveSelf());
      EXPECT_EQ(text.GetText(), "");
    }
  }
}

TEST_F(HudTest, TouchControlsFollowTheInputSwitchAndTheStickGoesAfterAWin) {
  engine::GameObject& stickObject = engine::GameObject::Create("Joystick");
  auto& stick = stickObject.AddComponent<engine::Joystick>();
  auto& knob = engine::GameObject::Create("Knob").AddComponent<engine::Image>();
  // The knob is reachable only as a child of the stick and is not assigned to the status
  // component, so hiding it shows that the stick's children are covered.
  knob.GetTransform().SetParent(&stickObject.GetTransform(), false);
  auto& pad = engine::GameObject::Create("TouchPad").AddComponent<engine::Button>();
  engine::GameObject& object = engine::GameObject::Create("TouchInput");
  object.SetActive(false);
  auto& status = object.AddComponent<TouchInputStatus>();
  status.joystick = &stick;
  status.touchpad = &pad;
  object.SetActive(true);

  Messenger::Post(Messages::INPUT_OFF);
  EXPECT_FALSE(stick.Interactable());
  EXPECT_FALSE(knob.Enabled());
  EXPECT_FALSE(pad.Interactable());
  Messenger::Post(Messages::INPUT_ON);
  EXPECT_TRUE(stick.Interactable());
  EXPECT_TRUE(knob.Enabled());
  EXPECT_TRUE(pad.Interactable());

  GameSession::levelWon = true;
  // The win is a plain flag with no message, so it takes a frame to be noticed.
  Frames(1);
  EXPECT_FALSE(stickObject.ActiveSelf());
  // The message that normally gives the controls back must not revive the stick after a win.
  Messenger::Post(Messages::INPUT_ON);
  Frames(1);
  EXPECT_FALSE(stickObject.ActiveSelf()) << "gone until the next level";
}

TEST_F(HudTest, TheDynamicStickRegionFollowsTheOption) {
  // Stored before the component comes alive, so its starting state is taken from the saved option.
  engine::PlayerPrefs::SetInt("dynamicJoystickEnabled", 1);
  engine::GameObject& object = engine::GameObject::Create("TouchRegion");
  object.SetActive(false);
  auto& region = object.AddComponent<engine::Joystick>();
  object.AddComponent<HandleDynamicJoystickOptionChange>();
  object.SetActive(true);
  EXPECT_TRUE(region.Interactable()) << "its own region when none is set";

  // The option changes first, because the message carries no value and only tells the component to
  // look again.
  GameSession::DynamicJoystickEnabled(false);
  Messenger::Post(Messages::DYNAMIC_JOYSTICK_OPTION_CHANGED);
  EXPECT_FALSE(region.Interactable());
}

TEST_F(HudTest, TheHudCanvasIsSwitchedOnWithTheLevel) {
  engine::GameObject& canvas = engine::GameObject::Create("HUD");
  canvas.AddComponent<engine::Canvas>();
  // Switched off first, so that the final check proves HudManager switched it on. No frame runs in
  // between: activating the manager must be enough.
  canvas.SetActive(false);
  engine::GameObject& object = engine::GameObject::Create("HudManager");
  object.SetActive(false);
  object.AddComponent<HudManager>().canvas = &canvas;
  object.SetActive(true);
  EXPECT_TRUE(canvas.ActiveSelf());
}

}  // namespace
}  // namespace match_test
