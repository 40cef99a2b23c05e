#pragma once
// A full-screen quad drawn over a camera's view once that camera has drawn: a colour with alpha,
// blended over the picture (a fade, a flash). It belongs on the camera's own object; the renderer
// lists every live one with its camera's record, in the order they were enabled.
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class CameraOverlay : public Component {
 public:
  // What to draw this frame; nothing draws nothing.
  virtual std::optional<Color> OverlayColor() const = 0;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
