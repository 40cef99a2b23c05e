#pragma once
// The rectangle of an interface element, beside its object's Transform. It is placed in its
// parent's rectangle: the anchors mark fractions of the parent (min and max equal for a fixed
// size, apart to stretch), the pivot is the fraction of this rectangle that sits at the anchor
// point plus anchoredPosition, and sizeDelta is what the size adds to the anchors' span. The
// parent is the nearest ancestor with a RectTransform, or the canvas area.
//
// Rectangles are computed when asked, never stored, so they always follow the screen size, the
// canvas scale and any layout group above. Canvas units: see Canvas. Transform position,
// rotation and scale play no part in the layout.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/ScreenPlacement.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;

class RectTransform final : public Component, public ScreenPlacement {
 public:
  Vector2 AnchorMin() const { return anchorMin_; }
  Vector2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 pivot) { pivot_ = pivot; }
  Vector2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 position) { anchoredPosition_ = position; }
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }

  // In canvas units from the canvas's bottom-left corner, on a screen of this size.
  UiRect CanvasRect(Vector2 screenSize) const;
  // In pixels from the screen's bottom-left corner.
  UiRect ScreenRect(Vector2 screenSize) const;
  UiRect ScreenRect() const;
  // Bottom-left, top-left, top-right, bottom-right, in pixels.
  std::array<Vector2, 4> ScreenCorners(Vector2 screenSize) const;
  // The nearest canvas at or above this object; nullptr outside any canvas.
  Canvas* GetCanvas() const;
  // Pixels per canvas unit here (1 outside any canvas).
  float ScaleFactor(Vector2 screenSize) const;
  // The size a layout group gives this element: sizeDelta, or its content's size along the
  // axis of a layout group of its own that fits its content.
  Vector2 LayoutSize() const;

  // The pivot, in pixels on the current screen; setting it moves anchoredPosition.
  Vector2 ScreenPosition() const override;
  void SetScreenPosition(Vector2 position) override;

 private:
  friend struct UiFields;

  // Where the parent puts this element, in canvas units.
  UiRect ParentRect(Vector2 screenSize) const;
  UiRect PlaceIn(UiRect parent) const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100.f, 100.f};
};

}  // namespace engine
