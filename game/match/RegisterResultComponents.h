#pragma once
namespace engine {
class ComponentRegistry;
}

// The end of a match: the revive offer and the win and lose screens.
void RegisterResultComponents(engine::ComponentRegistry& registry);
