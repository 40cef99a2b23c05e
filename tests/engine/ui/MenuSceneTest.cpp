// A menu authored as a scene file: every interface component read through the registry, then
// used the way a player would.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneFile.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/PageScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiClick.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/EventLogFile.h"

namespace engine::testing {
namespace {

const std::filesystem::path kFixtures = HORROR_UI_FIXTURES;

class MenuSceneTest : public UiTest {
 protected:
  void SetUp() override {
    Rt().Scenes().SetSource(std::make_unique<SceneFile>(kFixtures));
    ASSERT_TRUE(Rt().Scenes().LoadNow("Menu"));
    Find<Button>("Menu/Play").onClick.AddListener([this] { ++plays_; });
    Frames(1);
  }

  template <class T>
  T& Find(std::string_view path) {
    GameObject* object = UiFind(path);
    T* component = object ? object->GetComponent<T>() : nullptr;
    if (!component) ADD_FAILURE() << "no " << typeid(T).name() << " at " << path;
    return *component;
  }

  int plays_ = 0;
};

TEST_F(MenuSceneTest, ReadsEveryFieldFromTheFile) {
  const Text& title = Find<Text>("Menu/Title");
  EXPECT_EQ(title.GetText(), "Main Menu");
  EXPECT_EQ(title.FontSize(), 40);
  EXPECT_EQ(title.Alignment(), TextAnchor::MiddleCenter);
  EXPECT_FALSE(title.RaycastTarget());

  EXPECT_EQ(Find<Image>("Menu/Play").GetColor(), (Color{0.2f, 0.2f, 0.2f, 1.f}));
  EXPECT_EQ(Find<Button>("Menu/Play").TargetGraphic(), &Find<Image>("Menu/Play"));
  EXPECT_EQ(Find<RectTransform>("Menu/Play").ScreenRect(), (UiRect{{720.f, 600.f}, {1200.f, 720.f}}));

  EXPECT_TRUE(Find<Toggle>("Menu/Options/Low").IsOn());
  EXPECT_TRUE(Find<Image>("Menu/Options/Low/Check").Enabled());
  EXPECT_FALSE(Find<Image>("Menu/Options/High/Check").Enabled());
  EXPECT_EQ(Find<Toggle>("Menu/Options/High").Group(), &Find<ToggleGroup>("Menu/Options"));

  EXPECT_FLOAT_EQ(Find<Slider>("Menu/Options/Volume").Value(), 10.f);  // 12 in the file, past its maximum
  EXPECT_EQ(Find<RectTransform>("Menu/Options/Volume/Fill").AnchorMax(), (Vector2{1.f, 1.f}));
  EXPECT_EQ(Find<Text>("Menu/Options/Difficulty/Label").GetText(), "Normal");
  EXPECT_EQ(Find<PageScrollView>("Menu/Levels").CurrentPage(), 1);
  EXPECT_FLOAT_EQ(Find<Image>("Menu/Levels/Content/Forest").FillAmount(), 1.f);
  EXPECT_EQ(Find<Image>("Menu/Levels/Content/Forest").Type(), ImageType::Filled);
}

TEST_F(MenuSceneTest, TapsLandOnTheScaledButtonAtEveryScreenSize) {
  struct Case {
    Vector2 screen;
    Vector2 play;  // the centre of Play on that screen
  };
  const Case cases[] = {{{1920.f, 1080.f}, {960.f, 660.f}}, {{1280.f, 720.f}, {640.f, 440.f}}};
  int expected = 0;
  for (const Case& c : cases) {
    Script().SetScreenSize(c.screen);
    Frames(1);
    TapAt(c.play);
    EXPECT_EQ(plays_, ++expected) << c.screen;
    TapAt(c.play + Vector2{0.f, 100.f});  // above the button
    EXPECT_EQ(plays_, expected) << c.screen;
  }
}

TEST_F(MenuSceneTest, OptionsAnswerThroughTheEventPath) {
  EventLogFile log;
  ASSERT_TRUE(UiClick(*UiFind("Menu/Options/High")));
  EXPECT_FALSE(Find<Toggle>("Menu/Options/Low").IsOn());
  EXPECT_TRUE(Find<Image>("Menu/Options/High/Check").Enabled());

  ASSERT_TRUE(UiClick(*UiFind("Menu/Options/Volume"), {0.3f, 0.5f}));
  EXPECT_FLOAT_EQ(Find<Slider>("Menu/Options/Volume").Value(), 3.f);

  ASSERT_TRUE(UiClick(*UiFind("Menu/Options/Difficulty")));
  GameObject* hard = UiFind("Menu/Options/Difficulty/Dropdown List/Item 3: Hard");
  ASSERT_NE(hard, nullptr);
  ASSERT_TRUE(UiClick(*hard));
  EXPECT_EQ(Find<Dropdown>("Menu/Options/Difficulty").Value(), 3);
  const auto labels = log.Lines("label");
  ASSERT_FALSE(labels.empty());
  EXPECT_EQ(labels.back()["path"], "Menu/Options/Difficulty/Label");
  EXPECT_EQ(labels.back()["text"], "Hard");

  Find<CanvasGroup>("Menu/Options").SetInteractable(false);
  EXPECT_EQ(UiClick(*UiFind("Menu/Options/Low")).outcome, UiClickOutcome::NotInteractable);
  EXPECT_FALSE(Find<Toggle>("Menu/Options/Low").IsOn());
}

TEST_F(MenuSceneTest, TheDynamicJoystickMovesItsElementAndDrives) {
  Joystick& stick = Find<Joystick>("Hud/Touch Joystick");
  EXPECT_EQ(stick.Centre(), (Vector2{200.f, 200.f}));
  Script().BeginTouch(0, {200.f, 480.f});
  Frames(1);
  Script().MoveTouch(0, {250.f, 480.f});
  Frames(1);
  EXPECT_EQ(Find<RectTransform>("Hud/Touch Joystick").ScreenPosition(), (Vector2{200.f, 480.f}));
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.4f / 0.9f, 1e-4f);
  EXPECT_EQ(plays_, 0);
}

}  // namespace
}  // namespace engine::testing
