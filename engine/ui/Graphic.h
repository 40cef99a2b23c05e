#pragma once
// Base of what an interface draws (images and texts). A graphic with raycastTarget on takes
// the pointers that land on its rectangle; the rectangle is its object's RectTransform, and a
// graphic without one is never hit.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }
  RectTransform* GetRectTransform() const;

 private:
  friend struct UiFields;

  Color color_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace engine
