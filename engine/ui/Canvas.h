#pragma once
// The root of an interface: its elements are laid out in canvas units over the whole screen
// and drawn over every camera (screen-space overlay). Higher sorting orders draw, and take
// pointers, on top; a disabled canvas shows nothing and takes no pointer.
//
// Scaling: a constant pixel size multiplies canvas units by `scaleFactor`; scaling with the
// screen size fits the reference resolution to the screen, matching its width (0), its
// height (1) or a blend in between.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace engine {

template <class E>
struct EnumNames;

// ScaleToFit scales with the screen as far as the whole reference resolution stays on it, so a
// screen of another shape shows more around the layout, never less of it.
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize, ScaleToFit };

template <>
struct EnumNames<CanvasScaleMode> {
  static constexpr std::array names{"ConstantPixelSize", "ScaleWithScreenSize", "ScaleToFit"};
};

class Canvas final : public Component {
 public:
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  CanvasScaleMode ScaleMode() const { return scaleMode_; }
  void SetScaleMode(CanvasScaleMode mode) { scaleMode_ = mode; }
  void SetScaleFactor(float factor) { scaleFactor_ = factor; }
  Vector2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
  void SetMatchWidthOrHeight(float match) { matchWidthOrHeight_ = match; }

  // Pixels per canvas unit on a screen of this size; 1 when the settings make no sense (logged).
  float ScaleFactorFor(Vector2 screenSize) const;
  // The whole canvas in canvas units: from (0, 0) to the screen size over the scale factor.
  UiRect AreaFor(Vector2 screenSize) const;

  // The top-most canvas at or above `object`, which sets the scale and the area of everything
  // under it; a canvas nested in another only sorts and hides its part. nullptr outside any.
  static Canvas* RootOf(const GameObject& object);
  // The nearest canvas at or above `object`.
  static Canvas* NearestOf(const GameObject& object);

  void OnEnable() override;
  void OnDisable() override;
  // The enabled canvases on active objects, oldest first.
  static std::vector<Canvas*> Live();

 private:
  friend struct UiFields;

  float Checked(float scale) const;

  int sortingOrder_ = 0;
  CanvasScaleMode scaleMode_ = CanvasScaleMode::ConstantPixelSize;
  float scaleFactor_ = 1.f;
  Vector2 referenceResolution_{800.f, 600.f};
  float matchWidthOrHeight_ = 0.f;
};

}  // namespace engine
