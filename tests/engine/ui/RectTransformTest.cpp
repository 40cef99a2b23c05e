#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine::testing {
namespace {

constexpr Vector2 kWide{1920.f, 1080.f};
constexpr Vector2 kSmall{1280.f, 720.f};

struct Placement {
  const char* what;
  Vector2 anchorMin;
  Vector2 anchorMax;
  Vector2 pivot;
  Vector2 anchoredPosition;
  Vector2 sizeDelta;
  UiRect onWide;
  UiRect onSmall;
};

class RectTransformTest : public UiTest {
 protected:
  RectTransform& Place(GameObject& parent, const Placement& p) {
    GameObject& object = GameObject::Create(p.what);
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(p.anchorMin, p.anchorMax);
    rect.SetPivot(p.pivot);
    rect.SetAnchoredPosition(p.anchoredPosition);
    rect.SetSizeDelta(p.sizeDelta);
    return rect;
  }
};

TEST_F(RectTransformTest, AnchorsPlaceElementsOnEveryScreenSize) {
  const Placement cases[] = {
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {},
       {100.f, 50.f},
       {{910.f, 515.f}, {1010.f, 565.f}},
       {{590.f, 335.f}, {690.f, 385.f}}},
      {"stretched with a margin",
       {0.f, 0.f},
       {1.f, 1.f},
       {0.5f, 0.5f},
       {},
       {-20.f, -20.f},
       {{10.f, 10.f}, {1910.f, 1070.f}},
       {{10.f, 10.f}, {1270.f, 710.f}}},
      {"pinned to the top right",
       {1.f, 1.f},
       {1.f, 1.f},
       {1.f, 1.f},
       {-10.f, -10.f},
       {200.f, 100.f},
       {{1710.f, 970.f}, {1910.f, 1070.f}},
       {{1070.f, 610.f}, {1270.f, 710.f}}},
      {"a bar along the bottom",
       {0.f, 0.f},
       {1.f, 0.f},
       {0.5f, 0.f},
       {0.f, 20.f},
       {0.f, 80.f},
       {{0.f, 20.f}, {1920.f, 100.f}},
       {{0.f, 20.f}, {1280.f, 100.f}}},
      {"offset from the left middle",
       {0.f, 0.5f},
       {0.f, 0.5f},
       {0.f, 0.5f},
       {40.f, -100.f},
       {300.f, 60.f},
       {{40.f, 410.f}, {340.f, 470.f}},
       {{40.f, 230.f}, {340.f, 290.f}}},
  };
  GameObject& canvas = MakeCanvas("Hud");
  for (const Placement& p : cases) {
    RectTransform& rect = Place(canvas, p);
    EXPECT_EQ(rect.ScreenRect(kWide), p.onWide) << p.what;
    EXPECT_EQ(rect.ScreenRect(kSmall), p.onSmall) << p.what;
  }
}

TEST_F(RectTransformTest, ChildrenPlaceThemselvesInTheirParent) {
  GameObject& canvas = MakeCanvas("Hud");
  RectTransform& panel = Place(canvas, {"Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {}, {400.f, 200.f}, {}, {}});
  RectTransform& corner =
      Place(panel.GetGameObject(), {"Corner", {1.f, 0.f}, {1.f, 0.f}, {1.f, 0.f}, {-5.f, 5.f}, {50.f, 20.f}, {}, {}});
  EXPECT_EQ(panel.ScreenRect(kWide), (UiRect{{960.f, 540.f}, {1360.f, 740.f}}));
  EXPECT_EQ(corner.ScreenRect(kWide), (UiRect{{1305.f, 545.f}, {1355.f, 565.f}}));
  EXPECT_EQ(corner.ScreenCorners(kWide)[1], (Vector2{1305.f, 565.f}));  // top left
}

TEST_F(RectTransformTest, ScaleWithScreenSizeFitsTheReferenceResolution) {
  struct Case {
    float match;
    float scale;
  };
  const Case cases[] = {{0.f, 2.f}, {1.f, 1.5f}, {0.5f, std::sqrt(3.f)}};
  GameObject& root = MakeCanvas("Menu");
  Canvas& canvas = *root.GetComponent<Canvas>();
  canvas.SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
  canvas.SetReferenceResolution({800.f, 600.f});
  RectTransform& box = Place(root, {"Box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100.f, 100.f}, {}, {}});
  const Vector2 screen{1600.f, 900.f};
  for (const Case& c : cases) {
    canvas.SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(canvas.ScaleFactorFor(screen), c.scale, 1e-4f) << c.match;
    const UiRect r = box.ScreenRect(screen);
    EXPECT_NEAR(r.Size().x, 100.f * c.scale, 1e-3f) << c.match;
    EXPECT_EQ(r.Center(), (Vector2{800.f, 450.f})) << c.match;
  }
}

// Scaled to fit, the whole reference area stays on a screen of any shape: the narrower side
// decides, whatever the match.
TEST_F(RectTransformTest, ScaleToFitKeepsTheWholeReferenceOnScreen) {
  struct Case {
    Vector2 screen;
    float scale;
  };
  const Case cases[] = {
      {{800.f, 600.f}, 0.625f}, {{1280.f, 720.f}, 1.f}, {{2560.f, 1080.f}, 1.5f}, {{640.f, 720.f}, 0.5f}};
  GameObject& root = MakeCanvas("Menu");
  Canvas& canvas = *root.GetComponent<Canvas>();
  canvas.SetScaleMode(CanvasScaleMode::ScaleToFit);
  canvas.SetReferenceResolution({1280.f, 720.f});
  canvas.SetMatchWidthOrHeight(0.5f);
  for (const Case& c : cases) {
    EXPECT_NEAR(canvas.ScaleFactorFor(c.screen), c.scale, 1e-4f) << c.screen.x << " x " << c.screen.y;
    const Vector2 area = canvas.AreaFor(c.screen).Size();
    EXPECT_GE(area.x, 1280.f - 1e-2f);
    EXPECT_GE(area.y, 720.f - 1e-2f);
  }
}

TEST_F(RectTransformTest, ABadScaleFallsBackToOne) {
  GameObject& root = MakeCanvas("Menu");
  Canvas& canvas = *root.GetComponent<Canvas>();
  canvas.SetScaleFactor(0.f);
  EXPECT_EQ(canvas.ScaleFactorFor(kWide), 1.f);
  canvas.SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
  canvas.SetReferenceResolution({0.f, 600.f});
  EXPECT_EQ(canvas.ScaleFactorFor(kWide), 1.f);
}

TEST_F(RectTransformTest, ANestedCanvasStaysWhereItsParentPutsIt) {
  GameObject& root = MakeCanvas("Menu");
  root.GetComponent<Canvas>()->SetScaleFactor(2.f);
  RectTransform& popup =
      Place(root, {"Popup", {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {10.f, 10.f}, {100.f, 50.f}, {}, {}});
  popup.GetGameObject().AddComponent<Canvas>().SetSortingOrder(10);
  EXPECT_EQ(popup.ScreenRect(kWide), (UiRect{{20.f, 20.f}, {220.f, 120.f}}));
}

TEST_F(RectTransformTest, SettingTheScreenPositionMovesThePivotThere) {
  GameObject& root = MakeCanvas("Hud");
  root.GetComponent<Canvas>()->SetScaleFactor(2.f);
  RectTransform& stick =
      Place(root, {"Stick", {0.f, 0.f}, {0.f, 0.f}, {0.5f, 0.5f}, {100.f, 100.f}, {80.f, 80.f}, {}, {}});
  EXPECT_EQ(stick.ScreenPosition(), (Vector2{200.f, 200.f}));
  stick.SetScreenPosition({500.f, 300.f});
  EXPECT_EQ(stick.ScreenPosition(), (Vector2{500.f, 300.f}));
  EXPECT_EQ(stick.AnchoredPosition(), (Vector2{250.f, 150.f}));
}

// --- Layout groups --------------------------------------------------------------------------

class LayoutGroupTest : public RectTransformTest {
 protected:
  LayoutGroupTest() {
    auto& rect = list_.AddComponent<RectTransform>();
    rect.SetAnchors({0.f, 0.f}, {0.f, 0.f});
    rect.SetPivot({0.f, 0.f});
    rect.SetSizeDelta({300.f, 400.f});
    list_.GetTransform().SetParent(&canvas_.GetTransform(), false);
    group_.SetPadding(10.f, 20.f, 30.f, 40.f);
    group_.SetSpacing(5.f);
  }

  RectTransform& Row(const char* name, Vector2 size) {
    return Place(list_, {name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {999.f, 999.f}, size, {}, {}});
  }

  GameObject& canvas_ = MakeCanvas("Hud");
  GameObject& list_ = GameObject::Create("List");
  LayoutGroup& group_ = list_.AddComponent<LayoutGroup>();
};

TEST_F(LayoutGroupTest, AColumnStacksActiveChildrenFromTheTop) {
  RectTransform& first = Row("First", {100.f, 50.f});
  RectTransform& hidden = Row("Hidden", {100.f, 70.f});
  RectTransform& second = Row("Second", {120.f, 60.f});
  hidden.GetGameObject().SetActive(false);
  EXPECT_EQ(first.ScreenRect(kWide), (UiRect{{10.f, 320.f}, {110.f, 370.f}}));
  EXPECT_EQ(second.ScreenRect(kWide), (UiRect{{10.f, 255.f}, {130.f, 315.f}}));
  EXPECT_EQ(group_.ContentSize(), (Vector2{10.f + 20.f + 120.f, 30.f + 40.f + 50.f + 5.f + 60.f}));

  group_.SetExpandAcross(true);
  EXPECT_EQ(first.ScreenRect(kWide), (UiRect{{10.f, 320.f}, {280.f, 370.f}}));
}

TEST_F(LayoutGroupTest, ARowRunsFromTheLeft) {
  group_.SetAxis(LayoutAxis::Horizontal);
  RectTransform& first = Row("First", {100.f, 50.f});
  RectTransform& second = Row("Second", {80.f, 60.f});
  EXPECT_EQ(first.ScreenRect(kWide), (UiRect{{10.f, 320.f}, {110.f, 370.f}}));
  EXPECT_EQ(second.ScreenRect(kWide), (UiRect{{115.f, 310.f}, {195.f, 370.f}}));
}

TEST_F(LayoutGroupTest, FittingContentGrowsWithTheList) {
  group_.SetFitContent(true);
  Row("First", {100.f, 50.f});
  EXPECT_EQ(list_.GetComponent<RectTransform>()->ScreenRect(kWide).Size(), (Vector2{300.f, 120.f}));
  Row("Second", {100.f, 50.f});
  EXPECT_EQ(list_.GetComponent<RectTransform>()->ScreenRect(kWide).Size(), (Vector2{300.f, 175.f}));
  EXPECT_EQ(list_.GetComponent<RectTransform>()->LayoutSize(), (Vector2{300.f, 175.f}));
}

TEST_F(LayoutGroupTest, ADisabledGroupLeavesTheChildrenTheirOwnPlaces) {
  RectTransform& row = Row("Row", {100.f, 50.f});
  group_.SetEnabled(false);
  EXPECT_EQ(row.ScreenRect(kWide).Center(), (Vector2{150.f + 999.f, 200.f + 999.f}));
}

}  // namespace
}  // namespace engine::testing
