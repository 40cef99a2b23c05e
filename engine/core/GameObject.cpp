/*
 * Creates game objects, switches them on and off, and finds them by name or tag. A change of
 * activity first updates the flags of the subtree and then runs the lifecycle calls of its
 * components. Those calls may switch objects again, attach components or destroy objects, so the
 * flags are tested again between them.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene) {
  SetName(std::move(name));
  auto transform = std::make_unique<Transform>();
  transform_ = transform.get();
  // The object is still inactive here, so Attach stores the transform without waking it.
  Attach(std::move(transform), kHookNone);
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name) {
  return Runtime::Current().ActiveScene().CreateObject(std::move(name));
}

Component& GameObject::Attach(std::unique_ptr<Component> component, uint8_t hooks) {
  Component& c = *component;
  c.owner_ = this;
  c.hooks_ = hooks;
  c.SetName(Name());
  components_.push_back(std::move(component));
  if (hooks != kHookNone) Runtime::Current().AddToFrame(c);
  if (activeInHierarchy_) ActivateComponent(c);
  return c;
}

// Awake runs at the first activation, even for a disabled component, while OnEnable waits until
// the component is enabled too. The flags are set before the calls, so a nested activation does
// not repeat them.
void GameObject::ActivateComponent(Component& c) {
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  // Awake may have switched the object or the component off.
  if (c.enabled_ && activeInHierarchy_ && !c.live_) {
    c.live_ = true;
    c.OnEnable();
    if (!c.started_) Runtime::Current().QueueStart(c);
  }
}

void GameObject::DeactivateComponent(Component& c) {
  if (c.live_) {
    c.live_ = false;
    c.OnDisable();
  }
  // Outside the test, so routines of a component that was not live stop as well.
  c.StopAllRoutines();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Transform* parent = transform_->Parent();
  RefreshActive(parent ? parent->GetGameObject().activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_ && scene_->IsRunning() && !freed_;
  if (now == activeInHierarchy_) return;
  std::vector<GameObject*> changed;
  CollectActivityChange(now, changed);
  RunActivityChange(changed, now);
}

void GameObject::CollectActivityChange(bool active, std::vector<GameObject*>& changed) {
  activeInHierarchy_ = active;
  changed.push_back(this);
  for (Transform* child : transform_->Children()) {
    GameObject& go = child->GetGameObject();
    bool childActive = active && go.activeSelf_;
    // A child that stays as it was is skipped with its subtree: under a parent being switched on,
    // a child whose own flag is off keeps the objects below it off.
    if (go.activeInHierarchy_ != childActive) go.CollectActivityChange(childActive, changed);
  }
}

void GameObject::RunActivityChange(const std::vector<GameObject*>& changed, bool active) {
  // Refs let the loop notice objects destroyed by an earlier component call.
  std::vector<Ref<GameObject>> refs(changed.begin(), changed.end());
  for (auto& ref : refs) {
    GameObject* go = ref.Get();
    if (!go || go->activeInHierarchy_ != active) continue;  // changed again by an earlier call
    // By index, because Awake may attach components and move the vector's storage. One added that
    // way is already awake when the loop reaches it, and ActivateComponent's flags keep it from
    // waking twice.
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component& c = *go->components_[i];
      if (active) {
        go->ActivateComponent(c);
      } else {
        go->DeactivateComponent(c);
      }
      if (go->activeInHierarchy_ != active) break;
    }
  }
}

namespace {
template <class Visit>
void ForEachLoadedObject(Visit visit) {
  Runtime& rt = Runtime::Current();
  for (Scene* scene : {&rt.PersistentScene(), &rt.ActiveScene()})
    for (size_t i = 0; i < scene->Objects().size(); ++i)
      if (!visit(*scene->Objects()[i])) return;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
  // A name with slashes is a path from a root object.
  auto slash = name.find('/');
  GameObject* found = nullptr;
  ForEachLoadedObject([&](GameObject& go) {
    if (!go.activeInHierarchy_) return true;
    if (slash == std::string_view::npos) {
      if (go.Name() == name) found = &go;
    } else if (!go.transform_->Parent() && go.Name() == name.substr(0, slash)) {
      // For "Door/Frame/Lock" the root must be named "Door", and its transform then looks up
      // "Frame/Lock".
      Transform* t = go.transform_->Find(name.substr(slash + 1));
      if (t && t->GetGameObject().activeInHierarchy_) found = &t->GetGameObject();
    }
    return found == nullptr;
  });
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  ForEachLoadedObject([&](GameObject& go) {
    if (go.activeInHierarchy_ && go.tag_ == tag) found = &go;
    return found == nullptr;
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  ForEachLoadedObject([&](GameObject& go) {
    if (go.activeInHierarchy_ && go.tag_ == tag) found.push_back(&go);
    return true;
  });
  return found;
}

}  // namespace engine
