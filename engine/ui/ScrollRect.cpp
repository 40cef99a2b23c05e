/*
 * Scrolls a content rectangle behind a view by changing the content's anchoredPosition. Measure
 * takes both rectangles in canvas units, NormalizedPosition reads the offset between them as 0 to
 * 1, and MoveTo goes the other way and keeps the content within its edges. Drags and
 * SetNormalizedPosition both finish through MoveTo, and onValueChanged runs only if the position
 * really changed.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// How far the content has moved past the view along one direction, 0 to 1 while within it.
float Along(float viewMin, float contentMin, float viewSize, float contentSize) {
  // Content 300 long in a view of 100 can travel 200; starting 50 before the view it is at 50 /
  // 200 = 0.25. Content that fits has no range, and gives 0 without dividing. Vertically, 0 shows
  // the bottom and 1 the top.
  const float range = contentSize - viewSize;
  return range > 0.f ? (viewMin - contentMin) / range : 0.f;
}
}  // namespace

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* viewport = viewport_.Get()) return viewport;
  return GetGameObject().GetComponent<RectTransform>();
}

std::optional<ScrollRect::Frame> ScrollRect::Measure() const {
  const RectTransform* content = content_.Get();
  const RectTransform* view = Viewport();
  if (!content || !view) return std::nullopt;
  const Vector2 screen = Screen::Size();
  return Frame{content->CanvasRect(screen), view->CanvasRect(screen)};
}

Vector2 ScrollRect::NormalizedPosition() const {
  const auto frame = Measure();
  if (!frame) return {};
  const Vector2 view = frame->view.Size();
  const Vector2 content = frame->content.Size();
  return {Along(frame->view.min.x, frame->content.min.x, view.x, content.x),
          Along(frame->view.min.y, frame->content.min.y, view.y, content.y)};
}

bool ScrollRect::MoveTo(Vector2 position) {
  const auto frame = Measure();
  if (!frame) return false;
  const Vector2 range = frame->content.Size() - frame->view.Size();
  auto shift = [&](bool enabled, float span, float viewMin, float contentMin, float at) {
    // Finds where the content should start and returns the distance to it. For 0.25 of a span of
    // 200 with the view at 0, that is -50; content now at -120 has to shift by 70. A disabled
    // direction, or one where the content fits, stays put.
    return enabled && span > 0.f ? viewMin - Mathf::Clamp01(at) * span - contentMin : 0.f;
  };
  const Vector2 delta{shift(horizontal_, range.x, frame->view.min.x, frame->content.min.x, position.x),
                      shift(vertical_, range.y, frame->view.min.y, frame->content.min.y, position.y)};
  if (delta == Vector2{}) return false;
  content_->SetAnchoredPosition(content_->AnchoredPosition() + delta);
  return true;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  if (MoveTo(position)) onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  if (!content_) return;
  dragging_ = true;
  dragStartContent_ = content_->AnchoredPosition();
  // From where the finger went down, so the content keeps under it across the drag threshold.
  dragStartPointer_ = event.pressPosition;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  const auto frame = Measure();
  if (!dragging_ || !frame) return;
  const Vector2 before = NormalizedPosition();
  const Vector2 range = frame->content.Size() - frame->view.Size();
  // Measured from the start of the drag, not added up event by event, so rounding does not build
  // up. Pixels become canvas units: 30 pixels at scale 1.5 move the content by 20.
  const Vector2 moved = (event.position - dragStartPointer_) / content_->ScaleFactor(event.screenSize);
  Vector2 target = content_->AnchoredPosition();
  if (horizontal_ && range.x > 0.f) target.x = dragStartContent_.x + moved.x;
  if (vertical_ && range.y > 0.f) target.y = dragStartContent_.y + moved.y;
  content_->SetAnchoredPosition(target);
  MoveTo(NormalizedPosition());  // back within the content's edges
  // Pulling further at an edge is undone by MoveTo, so the position matches the earlier one and no
  // event is sent.
  if (const Vector2 after = NormalizedPosition(); !(after == before)) onValueChanged.Invoke(after);
}

void ScrollRect::OnEndDrag(const PointerEvent& /*event*/) { dragging_ = false; }

// A drag cut off by disabling does not carry on afterwards; OnDrag ignores events until a new drag
// begins.
void ScrollRect::OnDisable() { dragging_ = false; }

}  // namespace engine
