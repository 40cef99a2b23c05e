#include "game/world/Meat.h"

#include "engine/audio/Audio.h"
#include "engine/core/ComponentRegistry.h"
#include "game/common/GameSession.h"
#include "game/common/Messenger.h"

void Meat::Register(engine::ComponentRegistry& registry) {
  registry.Register<Meat>("Meat")
      .Field("parent", &Meat::parent)
      .Field("canBeCollected", &Meat::canBeCollected)
      .Field("thrown", &Meat::thrown);
}

// The monster chosen for the match decides, not what GameSession.enemy reads later.
void Meat::Start() {
  if (thrown || GameSession::enemy != Enemy::Dog) StartRoutine(SwitchOff(kLifetime, thrown));
}

void Meat::Clicked() {
  if (canBeCollected) {
    Messenger::Post(Messages::MEAT_COLLECTED);
    engine::Audio::Groups().PlayAt("DogFx", GetTransform(), 1.f, "meatCollect");
    if (parent) parent->SetActive(false);
  }
  InteractionEnd();
}

void Meat::SwitchOffAfter(float seconds) { StartRoutine(SwitchOff(seconds, false)); }

engine::Routine Meat::SwitchOff(float seconds, bool unlessTaken) {
  co_await engine::WaitForSeconds{seconds};
  // A piece the dog took is switched off by its own, shorter wait.
  if (unlessTaken && !canBeCollected) co_return;
  if (parent) parent->SetActive(false);
}
