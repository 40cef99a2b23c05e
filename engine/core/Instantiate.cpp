/*
 * Builds live objects from a prefab or from an existing object, and forwards destruction to the
 * runtime. Both ways set parent and pose first and leave switching the root on to the end, so
 * components wake in a complete hierarchy. Copying a live object takes two passes: the first makes
 * objects and components and records which original became which copy, the second copies the
 * fields with that record at hand.
 */
#include "engine/core/Instantiate.h"

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneFile.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

struct ComponentCopy {
  const Component* original = nullptr;
  Component* copy = nullptr;
  const ComponentType* type = nullptr;
};

// The map leads from each original object, transform and copied component to its copy; the list
// keeps the pairs whose fields are still to be filled.
struct CopyPlan {
  CopyMap copies;
  std::vector<ComponentCopy> components;
};

// Makes the objects and components of the copy, all inactive and with default fields; fields
// are filled once everything exists, so references anywhere inside the copy can be re-pointed.
GameObject& CopyObjects(const GameObject& original, Transform* parent, Scene& scene, CopyPlan& plan) {
  GameObject& copy = scene.CreateObject(parent ? original.Name() : original.Name() + "(Clone)");
  if (parent) {
    copy.GetTransform().SetParent(parent, false);
    // The child's own flag can be set at once, since the inactive root above holds it off.
    copy.SetActive(original.ActiveSelf());
  } else {
    copy.SetActive(false);  // the root is switched on by the caller once the copy is whole
  }
  copy.SetTag(original.Tag());
  copy.SetLayer(original.Layer());
  const Transform& from = original.GetTransform();
  Transform& to = copy.GetTransform();
  to.SetLocalPosition(from.LocalPosition());
  to.SetLocalRotation(from.LocalRotation());
  to.SetLocalScale(from.LocalScale());
  plan.copies[&original] = &copy;
  plan.copies[&from] = &to;

  for (const auto& component : original.Components()) {
    // CreateObject has already given the copy its transform, and the pose was set above.
    if (component.get() == &from) continue;
    const ComponentType* type = ComponentRegistry::Instance().TypeOf(*component);
    if (!type) {
      Report(original).Warning("its copy goes without its {}: that type is not registered",
                               ComponentTypeName(typeid(*component)));
      continue;
    }
    Component& made = type->addTo(copy);
    made.SetEnabled(component->Enabled());
    plan.copies[component.get()] = &made;
    plan.components.push_back({component.get(), &made, type});
  }
  for (const Transform* child : from.Children()) CopyObjects(child->GetGameObject(), &to, scene, plan);
  return copy;
}

// Instantiate returns a reference, so its callers need a real object even when there is nothing to
// build.
GameObject& EmptyStandIn(const std::string& name, Transform* parent) {
  GameObject& stand = Runtime::Current().ActiveScene().CreateObject(name);
  stand.SetActive(false);
  if (parent) stand.GetTransform().SetParent(parent, false);
  return stand;
}

}  // namespace

GameObject& Instantiate(const PrefabRef& prefab, std::optional<Vector3> position, std::optional<Quaternion> rotation,
                        Transform* parent) {
  if (!prefab.IsSet()) {
    Report().Error("Instantiate was given an empty prefab reference");
    return EmptyStandIn(prefab.name, parent);
  }
  auto built = PrefabLibrary::Build(prefab.name, Runtime::Current().ActiveScene());
  if (!built) return EmptyStandIn(prefab.name, parent);
  GameObject& root = *built->root;
  root.SetName(root.Name() + "(Clone)");
  Transform& transform = root.GetTransform();
  if (parent) transform.SetParent(parent, false);
  // Set after joining the parent: SetParent keeps the local pose here, so a world position set
  // earlier would be moved by the parent.
  if (position) transform.SetPosition(*position);
  if (rotation) transform.SetRotation(*rotation);
  root.SetActive(built->active);
  return root;
}

GameObject& Instantiate(const GameObject& original, Transform* parent) {
  CopyPlan plan;
  // The copy joins `parent` after the recursion, so a parent inside the original does not make the
  // copy contain itself.
  GameObject& root = CopyObjects(original, nullptr, Runtime::Current().ActiveScene(), plan);
  for (const auto& component : plan.components)
    for (const auto& field : component.type->fields) field.copy(*component.original, *component.copy, plan.copies);

  Transform& transform = root.GetTransform();
  if (parent) {
    transform.SetParent(parent, false);
  } else {
    // Position and rotation come from the world pose, while the scale stays the local one set by
    // CopyObjects.
    const Transform& from = original.GetTransform();
    transform.SetPositionAndRotation(from.Position(), from.Rotation());
  }
  root.SetActive(original.ActiveSelf());
  return root;
}

void Destroy(GameObject& object, float delaySeconds) { Runtime::Current().Destroy(object, delaySeconds); }
void Destroy(Component& component) { Runtime::Current().Destroy(component); }
void DontDestroyOnLoad(GameObject& object) { Runtime::Current().DontDestroyOnLoad(object); }

}  // namespace engine
