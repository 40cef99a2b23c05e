/*
 * Registers the two components of the added content with the fields that scenes can fill in.
 * Values computed at run time, such as Newscore's lvl, final and realtime, are left out, since
 * Start and Update set them.
 */
#include "game/added/RegisterAddedComponents.h"

#include "engine/audio/AudioFields.h"
#include "engine/core/ComponentRegistry.h"
#include "game/added/AllLevel.h"
#include "game/added/Newscore.h"

void RegisterAddedComponents(engine::ComponentRegistry& registry) {
  registry.Register<AllLevel>("AllLevel")
      .Field("gg", &AllLevel::gg)
      .Field("allaudio", &AllLevel::allaudio)
      .Field("prison", &AllLevel::prison)
      .Field("soundback", &AllLevel::soundback)
      .Field("valueof", &AllLevel::valueof);
  registry.Register<Newscore>("Newscore")
      .Field("days", &Newscore::days)
      .Field("scorenumper", &Newscore::scorenumper)
      .Field("bestscorenumber", &Newscore::bestscorenumber)
      .Field("back", &Newscore::back);
}
