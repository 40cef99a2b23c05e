#pragma once

namespace engine {
class ComponentRegistry;
}

// The monster components scene files may name.
void RegisterMonsterComponents(engine::ComponentRegistry& registry);
