/*
 * Keeps an overlay in the current renderer's list from enable to disable.
 */
#include "engine/render/CameraOverlay.h"

#include "engine/render/Renderer.h"

namespace engine {

void CameraOverlay::OnEnable() { Renderer::Current().Add(*this); }

void CameraOverlay::OnDisable() { Renderer::Current().Remove(*this); }

}  // namespace engine
