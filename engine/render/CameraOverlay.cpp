#include "engine/render/CameraOverlay.h"

#include "engine/render/Renderer.h"

namespace engine {

void CameraOverlay::OnEnable() { Renderer::Current().Add(*this); }

void CameraOverlay::OnDisable() {
  if (Renderer* renderer = Renderer::Find()) renderer->Remove(*this);
}

}  // namespace engine
