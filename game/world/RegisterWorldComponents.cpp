#include "game/world/RegisterWorldComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/world/HighlightedAsNonStatic.h"
#include "game/world/InteractableHighlight.h"
#include "game/world/InteractionManager.h"
#include "game/world/Piano.h"

void RegisterWorldComponents(engine::ComponentRegistry& registry) {
  registry.Register<InteractionManager>("InteractionManager");
  registry.Register<InteractableHighlight>("InteractableHighlight");
  registry.Register<HighlightedAsNonStatic>("HighlightedAsNonStatic")
      .Field("originalMaterial", &HighlightedAsNonStatic::originalMaterial);
  registry.Register<Piano>("Piano");
}
