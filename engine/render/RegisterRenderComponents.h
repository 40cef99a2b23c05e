#pragma once

namespace engine {

class ComponentRegistry;

// Camera, Light and MeshRenderer, with the fields scene files may set.
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace engine
