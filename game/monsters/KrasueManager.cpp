/*
 * Registers the Krasue under its scene name with the base fields; its behaviour is all inherited.
 */
#include "game/monsters/KrasueManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"

void KrasueManager::Register(engine::ComponentRegistry& registry) {
  RegisterBaseFields(registry.Register<KrasueManager>("KrasueManager"));
}
