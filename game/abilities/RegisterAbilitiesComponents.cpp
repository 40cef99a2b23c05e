#include "game/abilities/RegisterAbilitiesComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/abilities/Countdown.h"
#include "game/abilities/SprintAnimatorHandler.h"
#include "game/abilities/SprintEffect.h"
#include "game/abilities/SprintManager.h"

namespace {

void RegisterSprint(engine::ComponentRegistry& registry) {
  registry.Register<SprintManager>("SprintManager")
      .Field("counter", &SprintManager::counter)
      .Field("buttonSprint", &SprintManager::buttonSprint)
      .Field("closeButton", &SprintManager::closeButton)
      .Field("playerController", &SprintManager::playerController)
      .Field("playerCamera", &SprintManager::playerCamera)
      .Field("MENU", &SprintManager::MENU)
      .Field("plus", &SprintManager::plus)
      .Field("onlyospital", &SprintManager::onlyospital);
  registry.Register<SprintEffect>("SprintEffect").Field("duration", &SprintEffect::duration);
  registry.Register<SprintAnimatorHandler>("SprintAnimatorHandler").Field("animator", &SprintAnimatorHandler::animator);
}

}  // namespace

void RegisterAbilitiesComponents(engine::ComponentRegistry& registry) {
  registry.Register<Countdown>("Countdown").Field("text", &Countdown::text);
  RegisterSprint(registry);
}
