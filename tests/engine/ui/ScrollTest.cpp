/*
 * Drives a paged scroll view with simulated touches and reads back where it comes to rest. The
 * fixture builds a canvas, a view with a ScrollRect and a content row of five pages; tests of
 * paging then call AddPages and run a frame so that the view starts. After that, Swipe or the page
 * calls move the content, Position tells where it stands, and changes_ collects the page changes
 * reported on the way.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PageScrollView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiClick.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

constexpr Vector2 kViewCentre{960.f, 540.f};
constexpr Vector2 kPageSize{400.f, 300.f};

// A 400 x 300 view in the middle of the screen onto a row of five pages as large as the view.
class PagesTest : public UiTest {
 protected:
  PagesTest() {
    view_.AddComponent<Image>();
    scroll_.SetContent(content_.GetComponent<RectTransform>());
    auto& contentRect = *content_.GetComponent<RectTransform>();
    // Held to the view's left edge with the pivot on that edge, the row grows to the right as the
    // layout group fits its width, so page 0 starts flush with the view.
    contentRect.SetAnchors({0.f, 0.f}, {0.f, 1.f});
    contentRect.SetPivot({0.f, 0.5f});
    contentRect.SetAnchoredPosition({});
    contentRect.SetSizeDelta({0.f, 0.f});
    auto& row = content_.AddComponent<LayoutGroup>();
    row.SetAxis(LayoutAxis::Horizontal);
    row.SetFitContent(true);
    // Five pages of 400 make a row 2000 wide. Less the 400 in view, 1600 pixels are left to
    // scroll, so page n rests at n / 4.
    for (int i = 0; i < 5; ++i) MakeImage(fmt::format("Page {}", i), content_, {}, kPageSize);
  }

  PageScrollView& AddPages(int startingPage) {
    PageScrollView& pages = view_.AddComponent<PageScrollView>();
    pages.SetStartingPage(startingPage);
    pages.onPageChanged.AddListener([this](int page) { changes_.push_back(page); });
    return pages;
  }

  // Drags across the view by `pixels` (negative: towards later pages) and waits for the snap.
  void Swipe(float pixels) {
    DragTouch(0, kViewCentre, kViewCentre + Vector2{pixels, 0.f});
    Seconds(0.5);
  }

  float Position() const { return scroll_.NormalizedPosition().x; }

  // Members are initialised in the order of declaration and these build on one another, so moving
  // one up would use a reference that is not bound yet.
  GameObject& canvas_ = MakeCanvas("Menu");
  GameObject& view_ = MakeElement("Difficulty", canvas_, kViewCentre, kPageSize);
  ScrollRect& scroll_ = view_.AddComponent<ScrollRect>();
  GameObject& content_ = MakeElement("Content", view_, {}, {});
  std::vector<int> changes_;
};

TEST_F(PagesTest, TheScrollRectStaysWithinItsContent) {
  scroll_.SetVertical(false);
  std::vector<Vector2> moves;
  scroll_.onValueChanged.AddListener([&](Vector2 at) { moves.push_back(at); });
  EXPECT_FLOAT_EQ(Position(), 0.f);
  scroll_.SetNormalizedPosition({0.5f, 0.f});
  EXPECT_FLOAT_EQ(Position(), 0.5f);
  EXPECT_EQ(content_.GetComponent<RectTransform>()->ScreenRect().min.x, 760.f - 800.f);
  scroll_.SetNormalizedPosition({3.f, 0.f});
  EXPECT_FLOAT_EQ(Position(), 1.f);
  scroll_.SetNormalizedPosition({1.f, 0.f});  // already there: no call
  EXPECT_EQ(moves.size(), 2u);

  // Dragging right brings earlier content in: 1 - 400 / 1600 = 0.75. The second drag would go far
  // below 0 and is held there.
  DragTouch(0, kViewCentre, kViewCentre + Vector2{400.f, 0.f});
  EXPECT_FLOAT_EQ(Position(), 0.75f);
  DragTouch(0, kViewCentre, kViewCentre + Vector2{5000.f, 0.f});
  EXPECT_FLOAT_EQ(Position(), 0.f);
}

TEST_F(PagesTest, StartsOnItsStartingPageQuietly) {
  PageScrollView& pages = AddPages(2);
  Frames(1);
  EXPECT_EQ(pages.CurrentPage(), 2);
  EXPECT_EQ(pages.PageCount(), 5);
  EXPECT_FLOAT_EQ(Position(), 0.5f);
  EXPECT_TRUE(changes_.empty());

  // Leaves page 2 first, or the check after reopening would pass without any reset.
  pages.GoToPage(0, false);
  view_.SetActive(false);
  view_.SetActive(true);  // shown again: back to the starting page
  EXPECT_EQ(pages.CurrentPage(), 2);
  EXPECT_FLOAT_EQ(Position(), 0.5f);
}

TEST_F(PagesTest, AStartingPageSetByAnEarlierStartIsShown) {
  struct Chooser : Component {
    PageScrollView* pages = nullptr;
    void Start() override { pages->SetStartingPage(3); }
  };
  // Created before the pages so that its Start runs first. The pointer has to be set before the
  // frame, because Start dereferences it.
  Chooser& chooser = GameObject::Create("Chooser").AddComponent<Chooser>();
  PageScrollView& pages = AddPages(0);
  chooser.pages = &pages;
  Frames(1);
  EXPECT_EQ(pages.CurrentPage(), 3);
  EXPECT_FLOAT_EQ(Position(), 0.75f);
}

TEST_F(PagesTest, LettingGoSnapsToThePageTheDragReached) {
  struct Case {
    const char* what;
    float pixels;
    int page;
  };
  // The cases share one view, so a drag starts on the page the last one left. From page 2, -100
  // reaches 900 / 400 = 2.25 pages, still nearest to 2, so it is the threshold that turns the
  // page; -700 reaches 3.75 and lands on 4.
  const Case cases[] = {
      {"a nudge springs back", -60.f, 2},
      {"past the swipe threshold turns one page", -100.f, 3},
      {"back the other way", 100.f, 2},
      {"most of the way to the next but one", -700.f, 4},
      {"past the last page stays on it", -800.f, 4},
  };
  PageScrollView& pages = AddPages(2);
  Frames(1);
  for (const Case& c : cases) {
    Swipe(c.pixels);
    EXPECT_EQ(pages.CurrentPage(), c.page) << c.what;
    EXPECT_FALSE(pages.IsSnapping()) << c.what;
    EXPECT_FLOAT_EQ(Position(), static_cast<float>(c.page) / 4.f) << c.what;
  }
  EXPECT_THAT(changes_, ElementsAre(3, 2, 4));
}

TEST_F(PagesTest, NextAndPreviousStopAtTheEnds) {
  PageScrollView& pages = AddPages(3);
  Frames(1);
  pages.NextPage();
  pages.NextPage();
  Seconds(0.5);
  EXPECT_EQ(pages.CurrentPage(), 4);
  EXPECT_FLOAT_EQ(Position(), 1.f);
  pages.GoToPage(-3, false);
  pages.PreviousPage();
  EXPECT_EQ(pages.CurrentPage(), 0);
  EXPECT_THAT(changes_, ElementsAre(4, 0));
}

TEST_F(PagesTest, TheSnapRunsOnRealTimeWhileTheGameIsPaused) {
  PageScrollView& pages = AddPages(0);
  Frames(1);
  Time::SetTimeScale(0.f);
  pages.NextPage();
  // Scaled time stands still, so the movement must come from real time: under way after 5 frames,
  // arrived after 30 more.
  Frames(5);
  EXPECT_GT(Position(), 0.f);
  EXPECT_LT(Position(), 0.25f);
  Frames(30);
  EXPECT_FLOAT_EQ(Position(), 0.25f);
  Time::SetTimeScale(1.f);
}

TEST_F(PagesTest, AColumnOfPagesStartsAtTheTop) {
  scroll_.SetHorizontal(false);
  auto& contentRect = *content_.GetComponent<RectTransform>();
  contentRect.SetAnchors({0.f, 1.f}, {1.f, 1.f});
  contentRect.SetPivot({0.5f, 1.f});
  content_.GetComponent<LayoutGroup>()->SetAxis(LayoutAxis::Vertical);
  PageScrollView& pages = AddPages(1);
  Frames(1);
  // Vertical positions count down from 1 at the top, so page 1 rests at 1 - 1 / 4.
  EXPECT_FLOAT_EQ(scroll_.NormalizedPosition().y, 0.75f);
  DragTouch(0, kViewCentre, kViewCentre + Vector2{0.f, 120.f});  // upward: towards later pages
  Seconds(0.5);
  EXPECT_EQ(pages.CurrentPage(), 2);
}

TEST_F(PagesTest, APressOnAPageThatBecomesADragClicksNothing) {
  AddPages(0);
  int clicks = 0;
  MakeButton("Choose", *UiFind("Menu/Difficulty/Content/Page 0"), {200.f, 150.f}, {200.f, 100.f}, clicks);
  Frames(1);
  // The drag starts on the button, which moves along with the content and is still under the
  // finger on release, where a plain press would have clicked.
  Swipe(-150.f);
  EXPECT_EQ(clicks, 0);
  Swipe(150.f);
  ASSERT_TRUE(UiClick(*UiFind("Menu/Difficulty/Content/Page 0/Choose")));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::testing
