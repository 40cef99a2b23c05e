/*
 * Ties the text "MessengerCleaner" to its class; scene files depend on that exact spelling.
 */
#include "game/common/RegisterCommonComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/common/MessengerCleaner.h"

void RegisterCommonComponents(engine::ComponentRegistry& registry) {
  registry.Register<MessengerCleaner>("MessengerCleaner");
}
