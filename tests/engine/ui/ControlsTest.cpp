/*
 * Drives UI controls the way a player would, with simulated clicks, drags, keys and typed text,
 * and checks both their state and the callbacks they send. Each fixture builds a canvas with one
 * kind of control and adds a listener that records every reported change, so a test can tell a
 * silent change from an announced one and see the order of several. The listener lists beneath
 * those callbacks are tested first, including changes made to a list while it is being called.
 * Fixture members refer to objects made by earlier members, so the order of declaration matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Scene.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiClick.h"
#include "engine/ui/UiEvent.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// --- Listener lists -------------------------------------------------------------------------

class Counter : public Component {
 public:
  int calls = 0;
  void Count() { ++calls; }
};

class UiEventTest : public UiTest {};

TEST_F(UiEventTest, CallablesLeaveByIdAndDelegatesByThemselves) {
  UiEvent<> event;
  std::vector<std::string> calls;
  // A lambda cannot be compared with another one, so the id returned here is the only way to
  // remove it later. A delegate is equal to any other with the same object and method and serves
  // as its own key.
  const ListenerId a = event.AddListener([&] { calls.push_back("a"); });
  event.AddListener([&] { calls.push_back("b"); });
  Counter& counter = GameObject::Create("Counter").AddComponent<Counter>();
  const auto count = Delegate<void()>::Bind<&Counter::Count>(&counter);
  event.AddListener(count);
  event.AddListener(count);  // the same (object, method): listed once
  // Three entries: the two lambdas, and the delegate once although it was added twice.
  EXPECT_EQ(event.ListenerCount(), 3u);
  event.Invoke();
  EXPECT_THAT(calls, ElementsAre("a", "b"));
  EXPECT_EQ(counter.calls, 1);

  event.RemoveListener(a);
  event.RemoveListener(count);
  event.Invoke();
  EXPECT_THAT(calls, ElementsAre("a", "b", "b"));
  EXPECT_EQ(counter.calls, 1);
}

TEST_F(UiEventTest, ADelegateOfADestroyedObjectIsDropped) {
  UiEvent<> event;
  Counter& counter = GameObject::Create("Counter").AddComponent<Counter>();
  event.AddListener(Delegate<void()>::Bind<&Counter::Count>(&counter));
  Destroy(counter.GetGameObject());
  Frames(1);
  // Nobody removed the listener; the list itself has to stop counting a delegate whose object is
  // gone.
  EXPECT_EQ(event.ListenerCount(), 0u);
  event.Invoke();  // would touch freed memory if it were called
}

TEST_F(UiEventTest, ListenersMayChangeTheListWhileItRuns) {
  UiEvent<int> event;
  std::vector<std::string> calls;
  // Declared before the first lambda, which captures it by reference, and filled in afterwards. By
  // the time the event is invoked it holds the second listener's id.
  ListenerId second;
  event.AddListener([&](int) {
    calls.push_back("first");
    event.RemoveListener(second);
    event.AddListener([&](int) { calls.push_back("added"); });
  });
  second = event.AddListener([&](int) { calls.push_back("second"); });
  event.Invoke(1);
  // Two rules show here: a listener removed before its turn is not called, and one added during a
  // call has to wait for the next.
  EXPECT_THAT(calls, ElementsAre("first"));
  calls.clear();
  event.Invoke(2);
  // The second round removes an id that is already gone, which does nothing, and adds yet another
  // listener. "added" still appears once, because the new one waits again.
  EXPECT_THAT(calls, ElementsAre("first", "added"));
}

// --- Toggles --------------------------------------------------------------------------------

class ToggleTest : public UiTest {
 protected:
  Toggle& MakeToggle(std::string name, float x, bool on) {
    GameObject& object = MakeElement(std::move(name), canvas_, {x, 500.f}, {80.f, 80.f});
    object.AddComponent<Image>();
    Toggle& toggle = object.AddComponent<Toggle>();
    // The starting value is set silently, before the toggle joins the group and before the
    // listener is added, so nothing done in this helper ends up in changes_.
    toggle.SetIsOnWithoutNotify(on);
    toggle.SetGroup(&group_);
    // Each change is recorded as the object's name with + for on or - for off, such as "Mid+".
    // Sharing one list between all toggles shows the order in which they changed.
    toggle.onValueChanged.AddListener(
        [this, &object](bool value) { changes_.push_back(object.Name() + (value ? "+" : "-")); });
    return toggle;
  }

  GameObject& canvas_ = MakeCanvas("Options");
  ToggleGroup& group_ = canvas_.AddComponent<ToggleGroup>();
  std::vector<std::string> changes_;
};

TEST_F(ToggleTest, OneOnAtATimeAndTheLastOneStaysOn) {
  Toggle& low = MakeToggle("Low", 100.f, true);
  Toggle& mid = MakeToggle("Mid", 200.f, false);
  Toggle& high = MakeToggle("High", 300.f, false);
  // The group settles its starting state during this frame. Low is already on, so nothing changes
  // and changes_ stays empty.
  Frames(1);
  ASSERT_TRUE(UiClick(mid.GetGameObject()));
  // The old toggle reports being off before the new one reports being on, so a listener never
  // hears of two being on.
  EXPECT_THAT(changes_, ElementsAre("Low-", "Mid+"));
  EXPECT_FALSE(low.IsOn());
  ASSERT_TRUE(UiClick(mid.GetGameObject()));  // switching the only one off is refused
  EXPECT_TRUE(mid.IsOn());
  EXPECT_THAT(changes_, ElementsAre("Low-", "Mid+"));

  group_.SetAllowSwitchOff(true);
  ASSERT_TRUE(UiClick(mid.GetGameObject()));
  EXPECT_FALSE(mid.IsOn());
  EXPECT_FALSE(group_.AnyTogglesOn());
  high.SetIsOn(true);
  EXPECT_THAT(group_.ActiveToggles(), ElementsAre(&high));
}

TEST_F(ToggleTest, AGroupStartingWithNoneOnSwitchesTheFirstOn) {
  Toggle& first = MakeToggle("First", 100.f, false);
  MakeToggle("Second", 200.f, false);
  Frames(1);
  EXPECT_TRUE(first.IsOn());
  // The group's own choice is announced like a click, unlike the silent setup in MakeToggle.
  EXPECT_THAT(changes_, ElementsAre("First+"));
}

TEST_F(ToggleTest, AGroupStartingWithSeveralOnKeepsTheLastEnabled) {
  Toggle& first = MakeToggle("First", 100.f, true);
  Toggle& second = MakeToggle("Second", 200.f, true);
  Frames(1);
  EXPECT_FALSE(first.IsOn());
  EXPECT_TRUE(second.IsOn());
}

TEST_F(ToggleTest, TheCheckMarkShowsTheValue) {
  Toggle& toggle = MakeToggle("Music", 100.f, false);
  // The toggle leaves its group, which would otherwise switch it on at the start and refuse to let
  // it go off.
  toggle.SetGroup(nullptr);
  Image& mark = MakeImage("Check", toggle.GetGameObject(), {40.f, 40.f}, {40.f, 40.f});
  toggle.SetGraphic(&mark);
  // Setting the graphic applies the current value at once, without waiting for a frame or a
  // change.
  EXPECT_FALSE(mark.Enabled());
  ASSERT_TRUE(UiClick(toggle.GetGameObject()));
  EXPECT_TRUE(mark.Enabled());
  ASSERT_TRUE(UiClick(mark.GetGameObject()));  // the mark is part of the toggle
  EXPECT_FALSE(toggle.IsOn());
  EXPECT_THAT(changes_, ElementsAre("Music+", "Music-"));
}

// --- Sliders --------------------------------------------------------------------------------

class SliderTest : public UiTest {
 protected:
  GameObject& canvas_ = MakeCanvas("Options");
  GameObject& object_ = MakeElement("Volume", canvas_, {500.f, 500.f}, {400.f, 40.f});
  Slider& slider_ = object_.AddComponent<Slider>();
  std::vector<float> changes_;

  SliderTest() {
    object_.AddComponent<Image>();
    slider_.onValueChanged.AddListener([this](float v) { changes_.push_back(v); });
  }
};

TEST_F(SliderTest, ValuesAreClampedAndRounded) {
  struct Case {
    float min;
    float max;
    bool whole;
    float set;
    float expected;
  };
  const Case cases[] = {
      {0.f, 1.f, false, 1.5f, 1.f},
      {0.f, 1.f, false, -2.f, 0.f},
      {0.f, 1.f, false, 0.25f, 0.25f},
      {0.f, 10.f, true, 3.4f, 3.f},
      {0.f, 10.f, true, 3.6f, 4.f},
      {-5.f, 5.f, true, -7.f, -5.f},
      {0.f, 10.f, false, std::numeric_limits<float>::quiet_NaN(), 0.f},
  };
  for (const Case& c : cases) {
    slider_.SetMinValue(c.min);
    slider_.SetMaxValue(c.max);
    slider_.SetWholeNumbers(c.whole);
    // Starts each case half a unit above the minimum, so that a value left by the case before
    // cannot pass for a right answer. The last case goes from 0.5 to 0, which shows that a value
    // that is not a number ends at the minimum.
    slider_.SetValueWithoutNotify(c.min + 0.5f);
    slider_.SetValue(c.set);
    EXPECT_FLOAT_EQ(slider_.Value(), c.expected) << c.set;
  }
}

TEST_F(SliderTest, CallsBackOnlyWhenTheValueChanges) {
  slider_.SetValue(0.5f);
  slider_.SetValue(0.5f);
  // The maximum is still 1, so 2 is held at 1 and reported as 1.
  slider_.SetValue(2.f);
  slider_.SetValue(3.f);  // still 1 after clamping
  // The silent setter does move the value to 0.2, which is why lowering the maximum to 0.1 below
  // counts as a change.
  slider_.SetValueWithoutNotify(0.2f);
  EXPECT_THAT(changes_, ElementsAre(0.5f, 1.f));
  slider_.SetMaxValue(0.1f);  // a narrower range moves the value, and says so
  EXPECT_THAT(changes_, ElementsAre(0.5f, 1.f, 0.1f));
}

TEST_F(SliderTest, PressingSetsTheValueWhereThePointerIs) {
  slider_.SetMaxValue(100.f);
  // The point is given as a fraction of the slider's size, so a quarter along a range of 0 to 100
  // is 25. From right to left the same spot counts as three quarters, 75.
  ASSERT_TRUE(UiClick(object_, {0.25f, 0.5f}));
  EXPECT_FLOAT_EQ(slider_.Value(), 25.f);
  slider_.SetDirection(SliderDirection::RightToLeft);
  ASSERT_TRUE(UiClick(object_, {0.25f, 0.5f}));
  EXPECT_FLOAT_EQ(slider_.Value(), 75.f);
  slider_.SetInteractable(false);
  // Had this click been taken, the value would have become 10, so the unchanged 75 shows that it
  // was refused.
  EXPECT_FALSE(UiClick(object_, {0.9f, 0.5f}));
  EXPECT_FLOAT_EQ(slider_.Value(), 75.f);
}

TEST_F(SliderTest, DraggingFollowsTheFinger) {
  slider_.SetMaxValue(10.f);
  slider_.SetWholeNumbers(true);
  // The slider is 400 wide and centred on 500, so it reaches from 300 to 700. 380 is 80 / 400 =
  // 0.2 along and gives 2 on a scale of 10; 620 is 320 / 400 = 0.8 and gives 8.
  DragTouch(0, {380.f, 500.f}, {620.f, 500.f});  // from 1/5 to 4/5 along
  EXPECT_FLOAT_EQ(slider_.Value(), 8.f);
  // The first change is 2, so the press itself already sets the value before the finger moves.
  EXPECT_EQ(changes_.front(), 2.f);
}

TEST_F(SliderTest, TheFillAndHandleFollowTheValue) {
  GameObject& fill = MakeElement("Fill", object_, {}, {0.f, 0.f});
  GameObject& handle = MakeElement("Handle", object_, {}, {20.f, 0.f});
  slider_.SetFillRect(fill.GetComponent<RectTransform>());
  slider_.SetHandleRect(handle.GetComponent<RectTransform>());
  slider_.SetValue(0.25f);
  // The fill grows by its anchors: at a value of 0.25 it ends a quarter of the way across and
  // keeps the full height. The handle is anchored at that same x.
  EXPECT_EQ(fill.GetComponent<RectTransform>()->AnchorMax(), (Vector2{0.25f, 1.f}));
  EXPECT_EQ(handle.GetComponent<RectTransform>()->AnchorMin(), (Vector2{0.25f, 0.f}));
  slider_.SetDirection(SliderDirection::TopToBottom);
  // From the top down, 0.25 lies at 1 - 0.25 = 0.75 of the height, and the fill runs from there to
  // the top edge. Changing the direction is enough to lay both out again.
  EXPECT_EQ(fill.GetComponent<RectTransform>()->AnchorMin(), (Vector2{0.f, 0.75f}));
  EXPECT_EQ(handle.GetComponent<RectTransform>()->AnchorMax(), (Vector2{1.f, 0.75f}));
}

// --- Dropdowns ------------------------------------------------------------------------------

class DropdownTest : public UiTest {
 protected:
  // The body runs after all members below have been initialised, so the caption and the template
  // already exist when their addresses are handed over.
  DropdownTest() {
    object_.AddComponent<Image>();
    dropdown_.SetCaptionText(&caption_);
    dropdown_.SetTemplate(&template_);
    dropdown_.onValueChanged.AddListener([this](int v) { changes_.push_back(v); });
    // The template: a list panel with one item (a toggle and its label), shown under the dropdown.
    auto& rect = template_.AddComponent<RectTransform>();
    // The anchors span the dropdown's bottom edge and the pivot is the middle of the panel's top
    // edge, so the panel hangs below the dropdown. A width delta of 0 keeps it as wide as the
    // dropdown, and its height is 300.
    rect.SetAnchors({0.f, 0.f}, {1.f, 0.f});
    rect.SetPivot({0.5f, 1.f});
    rect.SetSizeDelta({0.f, 300.f});
    template_.GetTransform().SetParent(&object_.GetTransform(), false);
    template_.AddComponent<Image>();
    GameObject& item = MakeElement("Item", template_, {150.f, 280.f}, {300.f, 40.f});
    item.AddComponent<Image>();
    item.AddComponent<Toggle>();
    MakeElement("Item Label", item, {150.f, 20.f}, {280.f, 40.f}).AddComponent<Text>();
    // The template stays hidden; what opens is a separate object named "Dropdown List".
    template_.SetActive(false);
  }

  GameObject& canvas_ = MakeCanvas("Options");
  GameObject& object_ = MakeElement("Difficulty", canvas_, {960.f, 800.f}, {300.f, 60.f});
  Dropdown& dropdown_ = object_.AddComponent<Dropdown>();
  Text& caption_ = MakeElement("Label", object_, {150.f, 30.f}, {280.f, 60.f}).AddComponent<Text>();
  GameObject& template_ = GameObject::Create("Template");
  std::vector<int> changes_;
};

TEST_F(DropdownTest, ValuesStayWithinTheOptionsAndShowInTheCaption) {
  dropdown_.SetOptions({"Casual", "Easy", "Normal", "Hard", "Nightmare"});
  dropdown_.SetValue(2);
  EXPECT_EQ(caption_.GetText(), "Normal");
  // There are five options, so 9 is held at the last index, 4, and -1 below at 0. What gets
  // reported is the corrected index and not the one asked for.
  dropdown_.SetValue(9);
  EXPECT_EQ(dropdown_.Value(), 4);
  dropdown_.SetValue(-1);
  EXPECT_EQ(dropdown_.Value(), 0);
  EXPECT_THAT(changes_, ElementsAre(2, 4, 0));
  dropdown_.SetOptions({"Only"});
  // New options refresh the caption even though the value is still 0.
  EXPECT_EQ(caption_.GetText(), "Only");
  dropdown_.ClearOptions();
  EXPECT_EQ(caption_.GetText(), "");
}

TEST_F(DropdownTest, ChoosingFromTheOpenListSetsTheValueAndCloses) {
  dropdown_.SetOptions({"Casual", "Easy", "Normal"});
  Frames(1);
  ASSERT_TRUE(UiClick(object_));
  ASSERT_TRUE(dropdown_.IsExpanded());
  EXPECT_EQ(dropdown_.List(), UiFind("Options/Difficulty/Dropdown List"));
  // Items are named by index and option text, counting from 0, so "Normal" is item 2.
  GameObject* item = UiFind("Options/Difficulty/Dropdown List/Item 2: Normal");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetComponentInChildren<Text>()->GetText(), "Normal");
  EXPECT_NE(UiFind("Options/Difficulty/Dropdown List/Item 1: Easy"), nullptr);
  ASSERT_TRUE(UiClick(*item));
  EXPECT_FALSE(dropdown_.IsExpanded());
  EXPECT_EQ(dropdown_.Value(), 2);
  EXPECT_EQ(caption_.GetText(), "Normal");
  EXPECT_THAT(changes_, ElementsAre(2));
  EXPECT_EQ(UiFind("Options/Difficulty/Dropdown List"), nullptr);  // gone at once, freed at the frame's end
}

TEST_F(DropdownTest, TheOpenListCoversEverythingAndAClickOutsideClosesIt) {
  int clicks = 0;
  MakeButton("Over", canvas_, {960.f, 300.f}, {200.f, 100.f}, clicks);
  dropdown_.SetOptions({"Casual", "Easy"});
  ASSERT_TRUE(UiClick(object_));
  GameObject& over = *UiFind("Options/Over");
  EXPECT_EQ(UiClick(over).outcome, UiClickOutcome::Blocked);  // the blocker takes it and closes the list
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(dropdown_.IsExpanded());
  // Closing the list from outside is not a choice, so no value is reported.
  EXPECT_TRUE(changes_.empty());
  // The blocker went away with the list, so the same click now reaches the button.
  EXPECT_TRUE(UiClick(over));
}

TEST_F(DropdownTest, AnOpenListGoesWithItsScene) {
  Rt().Scenes().RegisterCodeScene("Empty", [](Scene&) {});
  dropdown_.SetOptions({"Casual", "Easy"});
  ASSERT_TRUE(UiClick(object_));
  ASSERT_TRUE(Rt().Scenes().LoadNow("Empty"));
  Frames(1);
  EXPECT_EQ(UiFind("Options"), nullptr);
  // The blocker is looked up at the top level and not under the canvas, so it has to be cleared
  // away in its own right. The fixture's references point at objects of the old scene, which is
  // why only lookups by path are used after the load.
  EXPECT_EQ(UiFind("Blocker"), nullptr);
}

TEST_F(DropdownTest, WithoutATemplateOrWhenNotInteractableTheListStaysShut) {
  dropdown_.SetOptions({"Casual"});
  dropdown_.SetInteractable(false);
  EXPECT_EQ(UiClick(object_).outcome, UiClickOutcome::NotInteractable);
  EXPECT_FALSE(dropdown_.IsExpanded());
  dropdown_.SetInteractable(true);
  dropdown_.SetTemplate(nullptr);
  // The click itself still counts as handled; without a template there is just nothing to open.
  EXPECT_TRUE(UiClick(object_));
  EXPECT_FALSE(dropdown_.IsExpanded());
}

// --- Text fields ----------------------------------------------------------------------------

class InputFieldTest : public UiTest {
 protected:
  GameObject& canvas_ = MakeCanvas("Editor");
  GameObject& object_ = MakeElement("File", canvas_, {500.f, 500.f}, {400.f, 40.f});
  Text& shown_ = MakeElement("Text", object_, {200.f, 20.f}, {380.f, 40.f}).AddComponent<Text>();
  GameObject& placeholder_ = MakeElement("Placeholder", object_, {200.f, 20.f}, {380.f, 40.f});
  InputField& field_ = object_.AddComponent<InputField>();
  std::vector<std::string> ended_;

  InputFieldTest() {
    object_.AddComponent<Image>();
    field_.SetTextComponent(&shown_);
    field_.SetPlaceholder(&placeholder_);
    field_.onEndEdit.AddListener([this](const std::string& text) { ended_.push_back(text); });
  }

  // Queues the text as typed input and runs one frame so that the focused field can take it in.
  void Type(std::string text) {
    Script().TypeText(std::move(text));
    Frames(1);
  }
  void Press(KeyCode key) {
    Script().TapKey(key);
    Frames(2);
  }
};

TEST_F(InputFieldTest, AClickTakesTheKeyboardAndReturnReportsTheText) {
  Frames(1);
  EXPECT_TRUE(placeholder_.ActiveSelf());
  Type("ignored");  // nothing has the keyboard yet
  EXPECT_EQ(field_.GetText(), "");
  ASSERT_TRUE(UiClick(object_));
  EXPECT_TRUE(field_.IsFocused());
  // The placeholder goes away with the focus, before any text has been typed.
  EXPECT_FALSE(placeholder_.ActiveSelf());
  Type("face");
  Type(".png");
  // The bar at the end is the caret. It is added only to what is shown, and it disappears once the
  // field loses the keyboard.
  EXPECT_EQ(shown_.GetText(), "face.png|");
  Press(KeyCode::Return);
  EXPECT_FALSE(field_.IsFocused());
  EXPECT_EQ(shown_.GetText(), "face.png");
  EXPECT_THAT(ended_, ElementsAre("face.png"));
}

TEST_F(InputFieldTest, EditsAndWhatEndsThem) {
  struct Case {
    const char* name;
    std::string start;
    std::string typed;
    KeyCode key;
    std::string text;
    bool reported;
  };
  const Case cases[] = {
      {"Backspace takes one byte of a plain letter", "face", "", KeyCode::Backspace, "fac", false},
      {"and the whole of a longer character", "fa\xC3\xA7", "", KeyCode::Backspace, "fa", false},
      {"on an empty field it does nothing", "", "", KeyCode::Backspace, "", false},
      {"Escape puts back the text from before", "old.png", "new", KeyCode::Escape, "old.png", false},
      {"text typed with Return in one frame goes in first", "a", "b.png", KeyCode::Return, "ab.png", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The list of reports belongs to the fixture, so a report from the case before would otherwise
    // count for this one.
    ended_.clear();
    field_.SetText(c.start);
    // The field is focused after its text is set, so the starting text is what Escape has to bring
    // back.
    field_.Focus();
    // Text and key are queued before any frame runs. With "a" in the field, "b.png" and Return
    // together must give "ab.png", so the text has to go in before the key ends the edit.
    Script().TypeText(c.typed);
    Script().TapKey(c.key);
    Frames(2);
    EXPECT_EQ(field_.GetText(), c.text);
    EXPECT_EQ(!ended_.empty(), c.reported);
    // Backspace leaves the field focused, so the edit is closed here and the next case begins with
    // a fresh one.
    field_.EndEdit(false);
  }
}

TEST_F(InputFieldTest, ALimitCutsAtAWholeCharacterAndAFieldNotInteractableStaysShut) {
  const std::string text = "ab\xC3\xA7\xC3\xA7";  // two letters, then two of two bytes each
  // The limit counts bytes, and the text has 2 + 2 + 2 = 6. A limit of 4 keeps the first long
  // character; 3 would split it, so only "ab" is left; 5 would split the second one and keeps 4
  // bytes. A limit of 0 means no limit.
  for (auto [limit, kept] : {std::pair{4, "ab\xC3\xA7"}, {3, "ab"}, {5, "ab\xC3\xA7"}, {0, text.c_str()}}) {
    field_.SetCharacterLimit(limit);
    field_.SetText(text);
    EXPECT_EQ(field_.GetText(), kept) << limit;
  }
  field_.SetInteractable(false);
  EXPECT_FALSE(UiClick(object_));
  EXPECT_FALSE(field_.IsFocused());
}

}  // namespace
}  // namespace engine::testing
