/*
 * Takes a tapped tovi out of the map and announces it with TOVI_FOUND, which TovisManager counts
 * as a charge. Endless mode hands the object to return_ instead of deactivating it.
 */
#include "game/abilities/Tovi.h"

#include "engine/core/GameObject.h"
#include "game/common/GameSession.h"
#include "game/common/Messenger.h"

void Tovi::Awake() {
  if (!meshRenderer.Get()) meshRenderer = GetGameObject().GetComponentInChildren<engine::MeshRenderer>(true);
  if (!toviCollider.Get()) toviCollider = GetGameObject().GetComponent<engine::Collider>();
  // return_ gets its references only after the fallback lookups above have filled the unset ones.
  return_.renderer = meshRenderer;
  return_.collider = toviCollider;
}

bool Tovi::AcceptsPointer() const {
  const engine::Collider* collider = toviCollider.Get();
  return !collider || collider->Enabled();
}

void Tovi::Clicked() {
  Messenger::Post(Messages::TOVI_FOUND);
  if (GameSession::mode == Mode::ENDLESS) {
    StartRoutine(return_.ComeBack(GetTransform(), false));
  } else {
    GetGameObject().SetActive(false);
  }
  InteractionEnd();
}
