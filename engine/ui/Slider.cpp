/*
 * Funnels value changes through Set, which clamps, stores, re-anchors the fill and handle and only
 * then tells listeners. Pointer input becomes a fraction of the rectangle on screen, flipped for
 * reversed directions, and goes the same way. OnEnable writes the value directly, so a correction
 * there raises no event.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Slider::Reversed() const {
  return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

bool Slider::Vertical() const {
  return direction_ == SliderDirection::BottomToTop || direction_ == SliderDirection::TopToBottom;
}

float Slider::Clamped(float value) const {
  // Caught before it is stored: NaN never equals itself, so Set would take each later call as a
  // change.
  if (std::isnan(value)) {
    Report(*this).Error("the slider was given a value that is not a number; it takes its minimum");
    value = minValue_;
  }
  value = Mathf::Clamp(value, minValue_, maxValue_);
  return wholeNumbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
  const float clamped = Clamped(value);
  // Compared after clamping: with a range of 0 to 1 and the value at 1, setting 5 changes nothing
  // and calls nobody.
  if (clamped == value_) return;
  value_ = clamped;
  ShowValue();
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const { return Mathf::InverseLerp(minValue_, maxValue_, value_); }

void Slider::SetNormalizedValue(float normalized) { SetValue(Mathf::Lerp(minValue_, maxValue_, normalized)); }

void Slider::SetMinValue(float min) {
  minValue_ = min;
  SetValue(value_);
  // Set returns early when the value stays, yet its fraction may have moved: 5 sits at 0.5 in 0 to
  // 10 but at 0 in 5 to 10.
  ShowValue();
}

void Slider::SetMaxValue(float max) {
  maxValue_ = max;
  SetValue(value_);
  ShowValue();
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  SetValue(value_);
}

void Slider::SetDirection(SliderDirection direction) {
  direction_ = direction;
  ShowValue();
}

void Slider::SetFillRect(RectTransform* fill) {
  fillRect_ = fill;
  ShowValue();
}

void Slider::SetHandleRect(RectTransform* handle) {
  handleRect_ = handle;
  ShowValue();
}

// A scene file may hold a value out of range; it is brought in quietly.
void Slider::OnEnable() {
  value_ = Clamped(value_);
  ShowValue();
}

void Slider::ShowValue() const {
  const float n = NormalizedValue();
  const int axis = Vertical() ? 1 : 0;
  auto along = [axis](Vector2 v, float value) {
    (axis == 0 ? v.x : v.y) = value;
    return v;
  };
  if (RectTransform* fill = fillRect_.Get()) {
    Vector2 min{0.f, 0.f};
    Vector2 max{1.f, 1.f};
    // Reversed directions fill from the far edge: at 0.25 the anchors run from 0.75 to 1,
    // otherwise from 0 to 0.25.
    if (Reversed()) {
      min = along(min, 1.f - n);
    } else {
      max = along(max, n);
    }
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = handleRect_.Get()) {
    const float at = Reversed() ? 1.f - n : n;
    // Both anchors meet at one point along the axis and span the whole of the other.
    handle->SetAnchors(along({0.f, 0.f}, at), along({1.f, 1.f}, at));
  }
}

void Slider::SetFromPointer(const PointerEvent& event) {
  const RectTransform* rect = GetGameObject().GetComponent<RectTransform>();
  if (!rect || !IsInteractable()) return;
  const UiRect r = rect->ScreenRect(event.screenSize);
  const float t = Vertical() ? Mathf::InverseLerp(r.min.y, r.max.y, event.position.y)
                             : Mathf::InverseLerp(r.min.x, r.max.x, event.position.x);
  SetNormalizedValue(Reversed() ? 1.f - t : t);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  SetFromPointer(event);
}

void Slider::OnDrag(const PointerEvent& event) { SetFromPointer(event); }

}  // namespace engine
