#pragma once

namespace engine {

class ComponentRegistry;

// Camera, Light, MeshRenderer and SceneRenderSettings, with the fields scene files may set.
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace engine
