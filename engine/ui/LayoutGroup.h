#pragma once
// Lays out the active children of its object in a row or a column, in child order, from the
// top-left corner inward of the padding, `spacing` apart. Each child keeps its own size
// (RectTransform::LayoutSize); with expandAcross it also fills the other direction. With
// fitContent the object's own size along the axis becomes that of its content, so a scroll
// view's content grows with its list.
//
// The children's anchors and positions are overridden while the group is enabled: the layout
// is worked out whenever a rectangle is asked for, so it never lags a change of the children.
#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace engine {

template <class E>
struct EnumNames;

enum class LayoutAxis { Horizontal, Vertical };

template <>
struct EnumNames<LayoutAxis> {
  static constexpr std::array names{"Horizontal", "Vertical"};
};

class RectTransform;

class LayoutGroup final : public Component {
 public:
  LayoutAxis Axis() const { return axis_; }
  void SetAxis(LayoutAxis axis) { axis_ = axis; }
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  // Canvas units inside each edge.
  void SetPadding(float left, float right, float top, float bottom);
  void SetExpandAcross(bool expand) { expandAcross_ = expand; }
  bool FitsContent() const { return fitContent_; }
  void SetFitContent(bool fit) { fitContent_ = fit; }

  // The padded extent of the laid-out children, in canvas units.
  Vector2 ContentSize() const;
  // The rectangle of `child` inside `own`, this object's rectangle; nothing for an object
  // that is not one of the laid-out children.
  std::optional<UiRect> SlotOf(const RectTransform& child, UiRect own) const;

 private:
  friend struct UiFields;

  template <class Visit>
  void ForEachLaidOut(Visit visit) const;

  LayoutAxis axis_ = LayoutAxis::Vertical;
  float spacing_ = 0.f;
  float paddingLeft_ = 0.f;
  float paddingRight_ = 0.f;
  float paddingTop_ = 0.f;
  float paddingBottom_ = 0.f;
  bool expandAcross_ = false;
  bool fitContent_ = false;
};

}  // namespace engine
