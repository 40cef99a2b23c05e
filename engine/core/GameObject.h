#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;
class Transform;

class GameObject : public Object {
 public:
  ~GameObject() override;

  // A new active object in the active scene (its components run their lifecycle at once).
  static GameObject& Create(std::string name = "GameObject");

  Transform& GetTransform() const { return *transform_; }
  Scene* GetScene() const { return scene_; }

  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned), FrameHooksOf<T>());
    return ref;
  }
  // Adds an already made component; `hooks` says which frame calls it overrides.
  Component& Attach(std::unique_ptr<Component> component, uint8_t hooks);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    return found;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  bool IsPendingDestroy() const { return pendingDestroy_; }
  // Destroyed this frame; its memory goes at the end of the destroy pass.
  bool IsDestroyed() const { return freed_; }

  // Searches of the loaded scenes, in load order. Find and FindWithTag see active objects only.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class Scene;
  friend class Runtime;
  friend class Transform;
  friend class Component;

  GameObject(Scene& scene, std::string name);
  void ActivateComponent(Component& c);
  void DeactivateComponent(Component& c);
  // After an activity change: updates the flags of this subtree first (so that finds made in
  // Awake see the whole subtree), then runs the lifecycle calls in pre-order.
  void RefreshActive(bool parentActive);
  void CollectActivityChange(bool active, std::vector<GameObject*>& changed);
  static void RunActivityChange(const std::vector<GameObject*>& changed, bool active);

  Scene* scene_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // true only once the object is in a running scene
  bool pendingDestroy_ = false;  // Destroy was called; freed at the end of the frame
  bool freed_ = false;
};

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (Transform* child : transform_->Children())
    if (auto* t = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !activeInHierarchy_) return found;
  for (T* t : GetComponents<T>()) found.push_back(t);
  for (Transform* child : transform_->Children())
    for (T* t : child->GetGameObject().GetComponentsInChildren<T>(includeInactive)) found.push_back(t);
  return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (Transform* t = transform_; t; t = t->Parent())
    if (auto* found = t->GetGameObject().GetComponent<T>()) return found;
  return nullptr;
}

}  // namespace engine
