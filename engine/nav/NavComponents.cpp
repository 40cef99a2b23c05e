/*
 * Passes the registry on to NavMeshAgent, which registers itself.
 */
#include "engine/nav/NavComponents.h"

#include "engine/nav/NavMeshAgent.h"

namespace engine {

void RegisterNavComponents(ComponentRegistry& registry) { NavMeshAgent::Register(registry); }

}  // namespace engine
