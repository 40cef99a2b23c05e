#pragma once
// A view onto content larger than itself, dragged along the enabled directions and kept
// within the content's edges. The normalised position is 0 at the content's left or bottom
// edge and 1 at its right or top edge; a direction in which the content fits the view does
// not move.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiRect.h"

namespace engine {

class ScrollRect final : public Component, public PointerHandler {
 public:
  UiEvent<Vector2> onValueChanged;

  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  // The viewport if set, else this object's own rectangle.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool on) { vertical_ = on; }
  bool IsDragging() const { return dragging_; }

  Vector2 NormalizedPosition() const;
  // Clamped to 0..1; onValueChanged runs when the view moves.
  void SetNormalizedPosition(Vector2 position);

  uint8_t HandledPointerEvents() const override { return kPointerBeginDrag | kPointerDrag | kPointerEndDrag; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnDisable() override;

 private:
  friend struct UiFields;

  // Content and view rectangles in canvas units; nothing without content or a viewport.
  struct Frame {
    UiRect content;
    UiRect view;
  };
  std::optional<Frame> Measure() const;
  // Moves the content so that it sits at `position` along the enabled directions.
  bool MoveTo(Vector2 position);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  bool dragging_ = false;
  Vector2 dragStartContent_;
  Vector2 dragStartPointer_;
};

}  // namespace engine
