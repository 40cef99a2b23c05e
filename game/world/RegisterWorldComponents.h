#pragma once

namespace engine {
class ComponentRegistry;
}

// The map props and the interaction components that scene files may name.
void RegisterWorldComponents(engine::ComponentRegistry& registry);
