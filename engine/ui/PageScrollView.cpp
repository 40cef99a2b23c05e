/*
 * Moves a ScrollRect from page to page by driving its normalised position. Page numbers become
 * positions from 0 to 1, and the end of a drag turns the position back into a page number. Drags
 * and calls both end in GoToPage, which either jumps or records a snap that Update plays out over
 * later frames. Awake has to find the ScrollRect first; without one the page count is 0 and no
 * position is written.
 */
#include "engine/ui/PageScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void PageScrollView::Awake() {
  scroll_ = GetGameObject().GetComponent<ScrollRect>();
  if (!scroll_) Report(*this).Error("the page scroll view needs a ScrollRect on its object");
}

void PageScrollView::OnEnable() { ShowStartingPage(); }

// Again at Start: a component earlier in the scene may have set the starting page in its own.
void PageScrollView::Start() { ShowStartingPage(); }

bool PageScrollView::Horizontal() const { return !scroll_ || scroll_->Horizontal(); }

int PageScrollView::PageCount() const {
  const RectTransform* content = scroll_ ? scroll_->Content() : nullptr;
  if (!content) return 0;
  const auto& children = content->GetTransform().Children();
  return static_cast<int>(
      std::ranges::count_if(children, [](const Transform* t) { return t->GetGameObject().ActiveSelf(); }));
}

int PageScrollView::ClampedPage(int page) const {
  const int count = PageCount();
  return count == 0 ? 0 : std::clamp(page, 0, count - 1);
}

// With 5 pages, page 1 sits at 1 / 4 = 0.25 in a row and at 0.75 in a column. A single page would
// divide by zero, so its distance along is taken as 0.
float PageScrollView::PagePosition(int page) const {
  const int count = PageCount();
  const float along = count > 1 ? static_cast<float>(page) / static_cast<float>(count - 1) : 0.f;
  return Horizontal() ? along : 1.f - along;  // the first page of a column is at the top
}

float PageScrollView::Position() const {
  const Vector2 at = scroll_ ? scroll_->NormalizedPosition() : Vector2{};
  return Horizontal() ? at.x : at.y;
}

void PageScrollView::SetPosition(float position) {
  if (!scroll_) return;
  Vector2 at = scroll_->NormalizedPosition();
  (Horizontal() ? at.x : at.y) = position;
  scroll_->SetNormalizedPosition(at);
}

void PageScrollView::ShowStartingPage() {
  snapping_ = false;
  currentPage_ = ClampedPage(startingPage_);
  SetPosition(PagePosition(currentPage_));
}

void PageScrollView::GoToPage(int page, bool animate) {
  page = ClampedPage(page);
  // The new page is current as soon as the snap starts, so a second NextPage during the snap goes
  // one further. Asking for the current page still snaps back to it, but sends no event.
  const bool changed = page != currentPage_;
  currentPage_ = page;
  snapping_ = animate && snapDuration_ > 0.f;
  if (snapping_) {
    snapFrom_ = Position();
    snapTo_ = PagePosition(page);
    snapElapsed_ = 0.f;
  } else {
    SetPosition(PagePosition(page));
  }
  if (changed) onPageChanged.Invoke(page);
}

void PageScrollView::Update() {
  if (!snapping_) return;
  snapElapsed_ += Time::UnscaledDeltaTime();
  const float t = std::min(snapElapsed_ / snapDuration_, 1.f);
  SetPosition(Mathf::SmoothStep(snapFrom_, snapTo_, t));
  snapping_ = t < 1.f;
}

void PageScrollView::OnBeginDrag(const PointerEvent& /*event*/) {
  // Keeps Update from moving the content against the finger.
  snapping_ = false;
  dragStartPage_ = currentPage_;
}

void PageScrollView::OnEndDrag(const PointerEvent& /*event*/) {
  const int count = PageCount();
  if (count == 0) return;
  const float along = Horizontal() ? Position() : 1.f - Position();
  const float pages = along * static_cast<float>(count - 1);
  int target = static_cast<int>(std::lround(pages));
  const float moved = pages - static_cast<float>(dragStartPage_);
  // Of 5 pages, a drag from page 1 to 0.32 along gives pages = 1.28. That rounds back to 1, but
  // 0.28 is over a threshold of 0.2, so the target becomes 2. GoToPage clamps a step past either
  // end.
  if (target == dragStartPage_ && std::abs(moved) > swipeThreshold_) target += moved > 0.f ? 1 : -1;
  GoToPage(target);
}

}  // namespace engine
