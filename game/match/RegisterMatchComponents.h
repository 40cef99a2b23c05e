#pragma once
// Makes the components of game/match known to scene files by name. Once per process.
namespace engine {
class ComponentRegistry;
}

void RegisterMatchComponents(engine::ComponentRegistry& registry);
