/*
 * Works out a group's content size and each child's rectangle afresh from the children on every
 * call, storing no results. Both queries share one walk over the children, so they agree on who
 * takes part and in what order.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::SetPadding(float left, float right, float top, float bottom) {
  paddingLeft_ = left;
  paddingRight_ = right;
  paddingTop_ = top;
  paddingBottom_ = bottom;
}

// Inactive children and those without a RectTransform take no room and no spacing. The walk ends
// when `visit` returns false.
template <class Visit>
void LayoutGroup::ForEachLaidOut(Visit visit) const {
  for (const Transform* child : GetTransform().Children()) {
    const GameObject& object = child->GetGameObject();
    if (!object.ActiveSelf()) continue;
    if (const auto* rect = object.GetComponent<RectTransform>())
      if (!visit(*rect)) return;
  }
}

Vector2 LayoutGroup::ContentSize() const {
  const bool horizontal = axis_ == LayoutAxis::Horizontal;
  float along = 0.f;
  float across = 0.f;
  int count = 0;
  ForEachLaidOut([&](const RectTransform& rect) {
    const Vector2 size = rect.LayoutSize();
    along += horizontal ? size.x : size.y;
    across = std::max(across, horizontal ? size.y : size.x);
    ++count;
    return true;
  });
  // Spacing goes only between children: three of length 20 with spacing 5 take 70, before padding.
  if (count > 1) along += spacing_ * static_cast<float>(count - 1);
  const float width = paddingLeft_ + paddingRight_ + (horizontal ? along : across);
  const float height = paddingTop_ + paddingBottom_ + (horizontal ? across : along);
  return {width, height};
}

std::optional<UiRect> LayoutGroup::SlotOf(const RectTransform& child, UiRect own) const {
  // Y points up, so the bottom padding raises the minimum and the top padding lowers the maximum.
  const UiRect inner{own.min + Vector2{paddingLeft_, paddingBottom_}, own.max - Vector2{paddingRight_, paddingTop_}};
  const bool horizontal = axis_ == LayoutAxis::Horizontal;
  float offset = 0.f;
  std::optional<UiRect> slot;
  ForEachLaidOut([&](const RectTransform& rect) {
    const Vector2 size = rect.LayoutSize();
    if (&rect != &child) {
      // Adds up the siblings before `child`. In a column with heights 20 and 30, spacing 5 and an
      // inner top at 100, the second child has offset 25 and spans 75 down to 45.
      offset += (horizontal ? size.x : size.y) + spacing_;
      return true;
    }
    const float width = !horizontal && expandAcross_ ? inner.Size().x : size.x;
    const float height = horizontal && expandAcross_ ? inner.Size().y : size.y;
    const float left = inner.min.x + (horizontal ? offset : 0.f);
    const float top = inner.max.y - (horizontal ? 0.f : offset);
    slot = UiRect{{left, top - height}, {left + width, top}};
    return false;
  });
  return slot;
}

}  // namespace engine
