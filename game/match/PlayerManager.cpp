/*
 * Fills the caches lazily: a reference that tests empty triggers a new search, so a failed search
 * is repeated on the next call.
 */
#include "game/match/PlayerManager.h"

#include "engine/core/Find.h"

engine::GameObject* PlayerManager::Lookup(engine::Ref<engine::GameObject>& cache, const char* tag) {
  if (!cache) cache = engine::GameObject::FindWithTag(tag);
  return cache.Get();
}

engine::ControllerEventHandler* PlayerManager::playerHandler() {
  if (!playerHandler_) playerHandler_ = engine::FindObjectOfType<engine::ControllerEventHandler>();
  return playerHandler_.Get();
}
