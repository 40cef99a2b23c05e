/*
 * Deactivates the object at creation when the scene leaves android false.
 */
#include "game/match/PlatformDependentActivation.h"

#include "engine/core/GameObject.h"

void PlatformDependentActivation::Awake() {
  if (!android) GetGameObject().SetActive(false);
}
