/*
 * Calls Patrol() on its object's NavAgent, if it has one.
 */
#include "game/monsters/Patrol.h"

#include "engine/core/GameObject.h"
#include "game/monsters/NavAgent.h"

void Patrol::Start() {
  if (auto* navAgent = GetGameObject().GetComponent<NavAgent>()) navAgent->Patrol();
}
