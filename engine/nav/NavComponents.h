#pragma once

namespace engine {

class ComponentRegistry;

// The navigation components scene files may name: NavMeshAgent.
void RegisterNavComponents(ComponentRegistry& registry);

}  // namespace engine
