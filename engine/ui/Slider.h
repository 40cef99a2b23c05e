#pragma once
// A value between minValue and maxValue, set by code or by pressing and dragging along the
// slider's rectangle. wholeNumbers rounds it. The fill and handle rectangles, when given, are
// re-anchored to show the value.
#include <array>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

template <class E>
struct EnumNames;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

template <>
struct EnumNames<SliderDirection> {
  static constexpr std::array names{"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
};

class Slider final : public Selectable {
 public:
  UiEvent<float> onValueChanged;

  float Value() const { return value_; }
  // Clamped (and rounded with wholeNumbers); onValueChanged runs when the value changes.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized);
  float MinValue() const { return minValue_; }
  float MaxValue() const { return maxValue_; }
  // Both re-clamp the value, which may call onValueChanged.
  void SetMinValue(float min);
  void SetMaxValue(float max);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  SliderDirection Direction() const { return direction_; }
  void SetDirection(SliderDirection direction);
  void SetFillRect(RectTransform* fill);
  void SetHandleRect(RectTransform* handle);

  uint8_t HandledPointerEvents() const override { return Selectable::HandledPointerEvents() | kPointerDrag; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEnable() override;

 private:
  friend struct UiFields;

  float Clamped(float value) const;
  void Set(float value, bool notify);
  void SetFromPointer(const PointerEvent& event);
  void ShowValue() const;
  bool Reversed() const;
  bool Vertical() const;

  float minValue_ = 0.f;
  float maxValue_ = 1.f;
  bool wholeNumbers_ = false;
  float value_ = 0.f;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
};

}  // namespace engine
