/*
 * Enters the objective components into the registry it is handed: two classes register themselves,
 * and InGameObjectives is registered here directly under its name.
 */
#include "game/objective/RegisterObjectiveComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/objective/InGameObjectives.h"
#include "game/objective/MoneyBag.h"
#include "game/objective/MoneyBagsManager.h"

void RegisterObjectiveComponents(engine::ComponentRegistry& registry) {
  MoneyBagsManager::Register(registry);
  MoneyBag::Register(registry);
  registry.Register<InGameObjectives>("InGameObjectives");
}
