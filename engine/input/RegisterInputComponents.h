#pragma once

namespace engine {

class ComponentRegistry;

// The input components that scene files may name. Call once at start-up.
void RegisterInputComponents(ComponentRegistry& registry);

}  // namespace engine
