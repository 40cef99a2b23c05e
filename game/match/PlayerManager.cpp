#include "game/match/PlayerManager.h"

engine::GameObject* PlayerManager::Lookup(engine::Ref<engine::GameObject>& cache, const char* tag) {
  if (!cache) cache = engine::GameObject::FindWithTag(tag);
  return cache.Get();
}
