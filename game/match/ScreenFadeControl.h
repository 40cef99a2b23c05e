#pragma once
// The darkening over one camera: after the camera has drawn, one quad over its whole view
// (orthographic screen space, corners (0,0), (0,1), (1,1), (1,0) at depth -12) in the fader's
// material with its first pass; the material's colour carries the fade's alpha. The fader
// attaches one to each camera that is on when a fade starts.
#include <memory>

#include "engine/render/CameraOverlay.h"
#include "engine/render/Material.h"

class ScreenFadeControl : public engine::CameraOverlay {
 public:
  std::shared_ptr<engine::Material> fadeMaterial;  // the fader's, shared by every control

  // How much this control darkens its camera's view now: 0 when it draws nothing.
  float Darkening() const;
  // The material's colour while the control is on and has one.
  std::optional<engine::Color> OverlayColor() const override;
};
