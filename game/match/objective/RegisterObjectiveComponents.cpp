/*
 * Makes the objective components known to the registry: the two money bag classes through their
 * own Register, InGameObjectives directly by name.
 */
#include "game/match/objective/RegisterObjectiveComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/match/objective/InGameObjectives.h"
#include "game/match/objective/MoneyBag.h"
#include "game/match/objective/MoneyBagsManager.h"

void RegisterObjectiveComponents(engine::ComponentRegistry& registry) {
  MoneyBagsManager::Register(registry);
  MoneyBag::Register(registry);
  registry.Register<InGameObjectives>("InGameObjectives");
}
