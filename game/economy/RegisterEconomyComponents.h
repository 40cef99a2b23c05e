#pragma once
// Makes the components of game/economy known to scene files by name. Once per process.
namespace engine {
class ComponentRegistry;
}

void RegisterEconomyComponents(engine::ComponentRegistry& registry);
