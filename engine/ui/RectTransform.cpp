/*
 * Works out where an interface element lies by walking up its ancestors and placing each rectangle
 * inside the one above. CanvasRect and ParentRect call each other until they reach the root canvas
 * or run out of parents, and PlaceIn does the anchor arithmetic at each level. All of that is in
 * canvas units; ScreenRect multiplies by the canvas scale at the end to give pixels.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

namespace {
const LayoutGroup* FittingGroup(const GameObject& object) {
  const auto* group = object.GetComponent<LayoutGroup>();
  return group && group->Enabled() && group->FitsContent() ? group : nullptr;
}

// Replaces the size along the group's axis only; the other axis keeps what it was given. PlaceIn
// and LayoutSize share this, so an element that fits its content has the same fitted length in
// both.
Vector2 Fitted(const GameObject& object, Vector2 size) {
  const LayoutGroup* group = FittingGroup(object);
  if (!group) return size;
  const Vector2 content = group->ContentSize();
  if (group->Axis() == LayoutAxis::Horizontal) {
    size.x = content.x;
  } else {
    size.y = content.y;
  }
  return size;
}
}  // namespace

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
}

UiRect RectTransform::PlaceIn(UiRect parent) const {
  const Vector2 low = parent.min + Multiply(parent.Size(), anchorMin_);
  const Vector2 high = parent.min + Multiply(parent.Size(), anchorMax_);
  // In a parent from 0 to 200, anchors of 0.5 put low and high at 100. With sizeDelta 100, pivot
  // 0.5 and anchoredPosition 10, the pivot point is 110 and the element spans 60 to 160.
  const Vector2 size = Fitted(GetGameObject(), high - low + sizeDelta_);
  const Vector2 pivotPoint = low + Multiply(high - low, pivot_) + anchoredPosition_;
  const Vector2 min = pivotPoint - Multiply(size, pivot_);
  return {min, min + size};
}

UiRect RectTransform::CanvasRect(Vector2 screenSize) const {
  const GameObject& self = GetGameObject();
  // A root canvas fills its own area, whatever anchors and size its RectTransform holds.
  if (const Canvas* canvas = self.GetComponent<Canvas>(); canvas && Canvas::RootOf(self) == canvas)
    return canvas->AreaFor(screenSize);
  return ParentRect(screenSize);
}

UiRect RectTransform::ParentRect(Vector2 screenSize) const {
  const Transform* directParent = GetTransform().Parent();
  for (const Transform* t = directParent; t; t = t->Parent()) {
    const GameObject& parent = t->GetGameObject();
    if (const auto* rect = parent.GetComponent<RectTransform>()) {
      const UiRect parentRect = rect->CanvasRect(screenSize);
      const auto* group = parent.GetComponent<LayoutGroup>();
      // A layout group arranges only its direct children. An element reached through an object
      // without a RectTransform, or one the group has no slot for, is placed by its anchors.
      if (group && group->Enabled() && t == directParent)
        if (auto slot = group->SlotOf(*this, parentRect)) return *slot;
      return PlaceIn(parentRect);
    }
    if (const auto* canvas = parent.GetComponent<Canvas>(); canvas && Canvas::RootOf(parent) == canvas)
      return PlaceIn(canvas->AreaFor(screenSize));
  }
  // Outside any canvas the screen itself is the parent, at one unit per pixel.
  return PlaceIn({{}, screenSize});
}

float RectTransform::ScaleFactor(Vector2 screenSize) const {
  const Canvas* root = Canvas::RootOf(GetGameObject());
  return root ? root->ScaleFactorFor(screenSize) : 1.f;
}

UiRect RectTransform::ScreenRect(Vector2 screenSize) const {
  return CanvasRect(screenSize).Scaled(ScaleFactor(screenSize));
}

UiRect RectTransform::ScreenRect() const { return ScreenRect(Screen::Size()); }

std::array<Vector2, 4> RectTransform::ScreenCorners(Vector2 screenSize) const {
  const UiRect r = ScreenRect(screenSize);
  return {r.min, Vector2{r.min.x, r.max.y}, r.max, Vector2{r.max.x, r.min.y}};
}

Canvas* RectTransform::GetCanvas() const { return Canvas::NearestOf(GetGameObject()); }

Vector2 RectTransform::LayoutSize() const { return Fitted(GetGameObject(), sizeDelta_); }

Vector2 RectTransform::ScreenPosition() const {
  const UiRect r = ScreenRect();
  return r.min + Multiply(r.Size(), pivot_);
}

void RectTransform::SetScreenPosition(Vector2 position) {
  // The distance is in pixels and anchoredPosition in canvas units: a move of 30 pixels at scale
  // 1.5 adds 20.
  anchoredPosition_ = anchoredPosition_ + (position - ScreenPosition()) / ScaleFactor(Screen::Size());
}

}  // namespace engine
