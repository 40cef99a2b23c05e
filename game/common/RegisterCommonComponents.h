#pragma once
// Makes the components of game/common known to scene files by name. Once per process.
namespace engine {
class ComponentRegistry;
}

void RegisterCommonComponents(engine::ComponentRegistry& registry);
