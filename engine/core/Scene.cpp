/*
 * Holds a scene's objects: new and adopted ones are appended, Release hands one out, and
 * EraseFreed drops those marked as freed, all without disturbing the order of the rest.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

Scene::~Scene() {
  // A scene dropped before it ran (a failed build) still has components in the frame list.
  if (objects_.empty() || !Runtime::HasCurrent()) return;
  for (auto& go : objects_)
    for (auto& c : go->Components()) Runtime::Current().RemoveFromFrame(*c);
}

GameObject& Scene::CreateObject(std::string name) {
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject& ref = *object;
  objects_.push_back(std::move(object));
  // In a scene that is not running yet the object stays inactive until Runtime::SwitchTo activates
  // the roots.
  if (running_) ref.RefreshActive(true);
  return ref;
}

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& o : objects_)
    if (!o->GetTransform().Parent()) roots.push_back(o.get());
  return roots;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  object->scene_ = this;
  objects_.push_back(std::move(object));
}

// Null when the object is not in this scene. Otherwise the caller owns it, and its scene_ still
// names this scene until Adopt changes it.
std::unique_ptr<GameObject> Scene::Release(const GameObject& object) {
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& o) { return o.get() == &object; });
  if (it == objects_.end()) return nullptr;
  auto owned = std::move(*it);
  objects_.erase(it);
  return owned;
}

void Scene::EraseFreed() {
  std::erase_if(objects_, [](const auto& o) { return o->freed_; });
}

}  // namespace engine
