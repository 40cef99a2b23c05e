#pragma once
// Makes the screens of game/frontend known to scene files by name. Once per process.
namespace engine {
class ComponentRegistry;
}

void RegisterFrontendComponents(engine::ComponentRegistry& registry);
