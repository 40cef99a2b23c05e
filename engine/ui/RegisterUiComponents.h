#pragma once

namespace engine {

class ComponentRegistry;

// The interface components that scene files may name, with their fields. Call once at start-up.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine
