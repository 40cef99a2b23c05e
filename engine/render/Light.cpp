/*
 * Registers a light with the current renderer while it is enabled.
 */
#include "engine/render/Light.h"

#include "engine/render/Renderer.h"

namespace engine {

void Light::OnEnable() { Renderer::Current().Add(*this); }

void Light::OnDisable() { Renderer::Current().Remove(*this); }

}  // namespace engine
