/*
 * Walks the persistent scene and then the active one, testing components with dynamic_cast, so
 * asking for a base class also finds the classes derived from it.
 */
#pragma once
// Searches of every loaded scene by component type, in load order.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

// The visitor returns true to go on and false to end the whole walk, both scenes included.
template <class T, class Visit>
void ForEachComponentOfType(bool includeInactive, Visit visit) {
  Runtime& rt = Runtime::Current();
  for (Scene* scene : {&rt.PersistentScene(), &rt.ActiveScene()}) {
    const auto& objects = scene->Objects();
    for (size_t i = 0; i < objects.size(); ++i) {
      GameObject& go = *objects[i];
      if (go.IsDestroyed() || (!includeInactive && !go.ActiveInHierarchy())) continue;
      for (const auto& c : go.Components())
        if (auto* t = dynamic_cast<T*>(c.get()))
          if (!visit(*t)) return;
    }
  }
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  T* found = nullptr;
  ForEachComponentOfType<T>(includeInactive, [&](T& t) {
    found = &t;
    // Stopping here lets the first match win, so one in the persistent scene comes before those in
    // the active scene.
    return false;
  });
  return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> found;
  ForEachComponentOfType<T>(includeInactive, [&](T& t) {
    found.push_back(&t);
    return true;
  });
  return found;
}

}  // namespace engine
