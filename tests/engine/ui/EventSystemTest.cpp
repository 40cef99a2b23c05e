#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiClick.h"
#include "engine/ui/UiRaycast.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine::testing {
namespace {

constexpr Vector2 kScreen{1920.f, 1080.f};
constexpr Vector2 kAt{500.f, 500.f};  // where the overlapping elements of these tests meet

class HitTestTest : public UiTest {
 protected:
  std::string Hit() {
    GameObject* hit = RaycastUi(kAt, kScreen);
    return hit ? hit->Name() : "nothing";
  }
};

TEST_F(HitTestTest, LaterSiblingsAndChildrenAreOnTop) {
  GameObject& canvas = MakeCanvas("Hud");
  Image& back = MakeImage("Back", canvas, kAt, {100.f, 100.f});
  EXPECT_EQ(Hit(), "Back");
  MakeImage("Front", canvas, kAt, {100.f, 100.f});
  EXPECT_EQ(Hit(), "Front");
  MakeImage("Child", back.GetGameObject(), {50.f, 50.f}, {20.f, 20.f});
  EXPECT_EQ(Hit(), "Front");  // a child draws over its parent, not over the parent's later siblings
  EXPECT_EQ(RaycastUi({450.f, 600.f}, kScreen), nullptr);
}

TEST_F(HitTestTest, HigherSortingOrderWinsAndLaterCanvasesBreakTies) {
  GameObject& top = MakeCanvas("Top", 5);
  GameObject& low = MakeCanvas("Low", 0);
  MakeImage("OnTop", top, kAt, {100.f, 100.f});
  MakeImage("OnLow", low, kAt, {100.f, 100.f});
  EXPECT_EQ(Hit(), "OnTop");
  GameObject& tie = MakeCanvas("Tie", 5);
  MakeImage("OnTie", tie, kAt, {100.f, 100.f});
  EXPECT_EQ(Hit(), "OnTie");
  tie.GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_EQ(Hit(), "OnTop");
  top.SetActive(false);
  EXPECT_EQ(Hit(), "OnLow");
}

TEST_F(HitTestTest, ANestedCanvasSortsItsPartOnItsOwnOrder) {
  GameObject& root = MakeCanvas("Menu", 0);
  GameObject& popup = MakeElement("Popup", root, kAt, {100.f, 100.f});
  popup.AddComponent<Image>();
  popup.AddComponent<Canvas>().SetSortingOrder(20);
  GameObject& other = MakeCanvas("Other", 10);
  MakeImage("Cover", other, kAt, {100.f, 100.f});
  EXPECT_EQ(Hit(), "Popup");
}

TEST_F(HitTestTest, PassesOverWhatTakesNoPointers) {
  GameObject& canvas = MakeCanvas("Hud");
  MakeImage("Below", canvas, kAt, {100.f, 100.f});
  Image& above = MakeImage("Above", canvas, kAt, {100.f, 100.f});

  above.SetRaycastTarget(false);
  EXPECT_EQ(Hit(), "Below");
  above.SetRaycastTarget(true);

  above.SetEnabled(false);
  EXPECT_EQ(Hit(), "Below");
  above.SetEnabled(true);

  CanvasGroup& group = above.GetGameObject().AddComponent<CanvasGroup>();
  group.SetBlocksRaycasts(false);
  EXPECT_EQ(Hit(), "Below");
  group.SetInteractable(false);  // interaction has nothing to do with raycasts
  group.SetBlocksRaycasts(true);
  EXPECT_EQ(Hit(), "Above");

  // A group that ignores its parents is not let through by them.
  GameObject& panel = MakeElement("Panel", canvas, {}, {10.f, 10.f});
  panel.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  Image& popup = MakeImage("Popup", panel, kAt, {100.f, 100.f});
  EXPECT_EQ(Hit(), "Above");
  popup.GetGameObject().AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
  EXPECT_EQ(Hit(), "Popup");
}

TEST_F(HitTestTest, GroupAlphasMultiplyDownToAGroupThatIgnoresItsParents) {
  GameObject& canvas = MakeCanvas("Hud");
  canvas.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  GameObject& panel = MakeElement("Panel", canvas, {}, {10.f, 10.f});
  panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  GameObject& item = MakeElement("Item", panel, {}, {10.f, 10.f});
  EXPECT_FLOAT_EQ(GroupAlpha(item), 0.25f);
  panel.GetComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
  EXPECT_FLOAT_EQ(GroupAlpha(item), 0.5f);
}

TEST_F(HitTestTest, AMaskClipsItsChildrenButNotItself) {
  GameObject& canvas = MakeCanvas("Hud");
  MakeImage("Below", canvas, kAt, {100.f, 100.f});
  Image& view = MakeImage("View", canvas, kAt + Vector2{200.f, 0.f}, {100.f, 100.f});
  MakeImage("Page", view.GetGameObject(), {-150.f, 50.f}, {100.f, 100.f});  // off to the view's left, over Below
  EXPECT_EQ(Hit(), "Page");
  RectMask& mask = view.GetGameObject().AddComponent<RectMask>();
  EXPECT_EQ(Hit(), "Below");
  EXPECT_EQ(RaycastUi(kAt + Vector2{200.f, 0.f}, kScreen), &view.GetGameObject());
  mask.SetEnabled(false);
  EXPECT_EQ(Hit(), "Page");
}

TEST_F(HitTestTest, AGraphicWithoutARectangleIsNeverHit) {
  GameObject& canvas = MakeCanvas("Hud");
  GameObject& bare = GameObject::Create("Bare");
  bare.GetTransform().SetParent(&canvas.GetTransform(), false);
  bare.AddComponent<Image>();
  EXPECT_EQ(Hit(), "nothing");
}

// --- Pointers through the event path ---------------------------------------------------------

class PointerTest : public UiTest {
 protected:
  GameObject& canvas_ = MakeCanvas("Hud");
  int clicks_ = 0;
  Button& button_ = MakeButton("Play", canvas_, kAt, {200.f, 100.f}, clicks_);
};

TEST_F(PointerTest, ATapOrAMouseClickClicksOnce) {
  TapAt(kAt);
  EXPECT_EQ(clicks_, 1);
  Script().Click(kAt + Vector2{90.f, 40.f});
  Frames(2);
  EXPECT_EQ(clicks_, 2);
  Frames(3);
  EXPECT_EQ(clicks_, 2);
}

TEST_F(PointerTest, ReleasingElsewhereIsNoClick) {
  Script().BeginTouch(0, kAt);
  Frames(1);
  EXPECT_EQ(button_.State(), SelectionState::Pressed);
  Script().MoveTouch(0, {1500.f, 900.f});
  Script().EndTouch(0, NextFrame());
  Frames(2);
  EXPECT_EQ(clicks_, 0);
  EXPECT_EQ(button_.State(), SelectionState::Normal);
}

TEST_F(PointerTest, ACanceledTouchIsNoClick) {
  Script().BeginTouch(0, kAt);
  Frames(1);
  Script().CancelTouch(0);
  Frames(1);
  EXPECT_EQ(clicks_, 0);
}

TEST_F(PointerTest, ADragTakenByAScrollViewEndsTheButtonsPress) {
  GameObject& view = MakeElement("View", canvas_, {960.f, 540.f}, {1920.f, 1080.f});
  view.AddComponent<Image>();
  ScrollRect& scroll = view.AddComponent<ScrollRect>();
  GameObject& content = MakeElement("Content", view, {960.f, 540.f}, {3840.f, 1080.f});
  scroll.SetContent(content.GetComponent<RectTransform>());
  scroll.SetVertical(false);
  int inner = 0;
  MakeButton("Cell", content, {1000.f + 460.f, 500.f}, {200.f, 100.f}, inner);  // shown at (500, 500)
  DragTouch(0, kAt, kAt + Vector2{-300.f, 0.f});
  EXPECT_EQ(inner, 0);
  EXPECT_NEAR(scroll.NormalizedPosition().x, 0.5f + 300.f / 1920.f, 1e-4f);
}

TEST_F(PointerTest, ANonInteractableButtonSwallowsTheClick) {
  int behind = 0;
  GameObject& panel = MakeElement("Panel", canvas_, {}, {10.f, 10.f});
  Button& back = MakeButton("Back", panel, kAt, {400.f, 400.f}, behind);
  button_.GetGameObject().GetTransform().SetParent(&back.GetGameObject().GetTransform(), false);
  button_.GetGameObject().GetComponent<RectTransform>()->SetAnchoredPosition({200.f, 200.f});  // centred on the parent
  button_.SetInteractable(false);
  TapAt(kAt);
  EXPECT_EQ(clicks_, 0);
  EXPECT_EQ(behind, 0);
  EXPECT_EQ(button_.State(), SelectionState::Disabled);
}

TEST_F(PointerTest, AGroupThatIsNotInteractableDisablesItsControls) {
  CanvasGroup& group = canvas_.AddComponent<CanvasGroup>();
  group.SetInteractable(false);
  TapAt(kAt);
  EXPECT_EQ(clicks_, 0);
  EXPECT_EQ(button_.CurrentTint(), (Color{0.78f, 0.78f, 0.78f, 0.5f}));
  group.SetInteractable(true);
  TapAt(kAt);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(PointerTest, TheMouseHighlightsWhatItHovers) {
  Script().MoveMouse(kAt);
  Frames(1);
  EXPECT_EQ(button_.State(), SelectionState::Highlighted);
  Script().MoveMouse({10.f, 10.f});
  Frames(1);
  EXPECT_EQ(button_.State(), SelectionState::Normal);
}

TEST_F(PointerTest, HandlersRunBeforeUpdate) {
  struct Watcher : Component {
    int* clicks = nullptr;
    int seen = -1;
    void Update() override { seen = *clicks; }
  };
  Watcher& watcher = GameObject::Create("Watcher").AddComponent<Watcher>();
  watcher.clicks = &clicks_;
  Frames(1);
  Script().Tap(kAt);
  Frames(2);
  EXPECT_EQ(watcher.seen, 1);  // the click came at the start of the frame the finger lifted
}

// --- UiClick and UiFind ---------------------------------------------------------------------

TEST_F(PointerTest, UiClickGoesTheWayOfAFinger) {
  GameObject& label = MakeElement("Label", button_.GetGameObject(), {100.f, 50.f}, {100.f, 30.f});
  label.AddComponent<Text>();
  EXPECT_EQ(UiClick(button_.GetGameObject()).outcome, UiClickOutcome::Clicked);
  EXPECT_TRUE(UiClick(label));  // a control's label presses the control
  EXPECT_EQ(clicks_, 2);

  button_.SetInteractable(false);
  EXPECT_EQ(UiClick(button_.GetGameObject()).outcome, UiClickOutcome::NotInteractable);
  button_.SetInteractable(true);

  Image& cover = MakeImage("Cover", canvas_, kAt, {50.f, 50.f});
  const UiClickResult blocked = UiClick(button_.GetGameObject());
  EXPECT_EQ(blocked.outcome, UiClickOutcome::Blocked);
  EXPECT_NE(blocked.detail.find("Hud/Cover"), std::string::npos) << blocked.detail;
  EXPECT_TRUE(UiClick(button_.GetGameObject(), {0.9f, 0.9f}));  // the corner is clear of the cover
  cover.GetGameObject().SetActive(false);

  button_.GetGameObject().SetActive(false);
  EXPECT_EQ(UiClick(button_.GetGameObject()).outcome, UiClickOutcome::Hidden);
  EXPECT_EQ(UiClick(canvas_).outcome, UiClickOutcome::Blocked);  // nothing takes a press there
  EXPECT_EQ(UiClick(GameObject::Create("World")).outcome, UiClickOutcome::NoRectangle);
  EXPECT_EQ(clicks_, 3);
}

TEST(UiClickWithoutEventSystem, TakesTheSameRoute) {
  Runtime runtime;
  RegisterUiTestComponents();
  GameObject& canvas = MakeCanvas("Hud");
  int clicks = 0;
  Button& button = MakeButton("Play", canvas, kAt, {100.f, 100.f}, clicks);
  EXPECT_TRUE(UiClick(button.GetGameObject()));
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, UiFindFollowsPathsPastSameNamedSiblings) {
  GameObject& first = MakeElement("Row", canvas_, {}, {1.f, 1.f});
  GameObject& second = MakeElement("Row", canvas_, {}, {1.f, 1.f});
  GameObject& hidden = MakeElement("Item", second, {}, {1.f, 1.f});
  hidden.SetActive(false);
  EXPECT_EQ(UiFind("Hud/Play"), &button_.GetGameObject());
  EXPECT_EQ(UiFind("Hud/Row"), &first);
  EXPECT_EQ(UiFind("Hud/Row/Item"), &hidden);
  EXPECT_EQ(UiFind("Hud"), &canvas_);
  EXPECT_EQ(UiFind("Hud/Missing"), nullptr);
  EXPECT_EQ(UiFind("Nowhere/Play"), nullptr);
}

}  // namespace
}  // namespace engine::testing
