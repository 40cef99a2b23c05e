#include "engine/render/Light.h"

#include "engine/render/Renderer.h"

namespace engine {

void Light::OnEnable() { Renderer::Current().Add(*this); }

void Light::OnDisable() {
  if (Renderer* renderer = Renderer::Find()) renderer->Remove(*this);
}

}  // namespace engine
