/*
 * Sends a dog that enters the piece's trigger volume after the meat, provided that a ray from the
 * piece to the dog's sight point meets the Enemy layer first. The piece's canBeCollected flag is
 * shared with the player's tap, so whoever takes the piece first closes it to the other. Once the
 * dog has it, the event is posted, the dog is sent and the piece's switch-off is started.
 */
#include "game/world/MeatDogTrigger.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/common/Messenger.h"
#include "game/monsters/DogManager.h"
#include "game/world/Meat.h"

void MeatDogTrigger::Register(engine::ComponentRegistry& registry) {
  registry.Register<MeatDogTrigger>("MeatDogTrigger")
      .Field("parent", &MeatDogTrigger::parent)
      .Field("layerMask", &MeatDogTrigger::layerMask)
      .Field("meatInteraction", &MeatDogTrigger::meatInteraction);
}

void MeatDogTrigger::Awake() {
  if (layerMask == 0) layerMask = engine::LayerMask::GetMask({"Default", "Enemy"});
}

void MeatDogTrigger::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& body = other.GetGameObject();
  auto* dog = body.CompareTag("Enemy") ? body.GetComponent<DogManager>() : nullptr;
  Meat* piece = meatInteraction.Get();
  if (!dog || !dog->raycastOrigin || !piece || !piece->canBeCollected) return;
  const engine::Vector3 from = GetTransform().Position();
  dirVector = dog->raycastOrigin->Position() - from;
  // The first hit decides: with the default mask a wall on the Default layer in front of the dog
  // hides the meat. Trigger colliders are ignored, or the piece's own scent volume could answer
  // the ray.
  auto hit = engine::Physics::Raycast(from, dirVector, kSightDistance, layerMask, engine::QueryTriggerInteraction::Ignore);
  if (!hit || !hit->collider || hit->GetGameObject().Layer() != engine::LayerMask::NameToLayer("Enemy")) return;
  Messenger::Post(Messages::MEAT_CONSUMED);
  dog->GoForTheMeatPiece(GetTransform());
  // Cleared at once, so a second entry during the 2 s before the piece goes returns early instead
  // of posting MEAT_CONSUMED again.
  piece->canBeCollected = false;
  piece->SwitchOffAfter(kTakenLifetime);
}
