#pragma once
// Making objects at run time from prefabs or from live objects, and the free forms of
// Destroy and DontDestroyOnLoad.
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Component;
class GameObject;
class Transform;

// A prefab by the name of its file, content/prefabs/NAME.json. The file is read on first use
// and kept.
struct PrefabRef {
  std::string name;

  bool IsSet() const { return !name.empty(); }
  bool operator==(const PrefabRef&) const = default;
};

// A copy of the prefab's hierarchy in the active scene, named "NAME(Clone)". Every component
// has its fields set before the first Awake, which runs at once if the copy is active. With a
// parent the prefab's local pose is kept under it; position and rotation are in world space.
// A prefab that cannot be built is logged and gives an empty inactive object named after it.
GameObject& Instantiate(const PrefabRef& prefab, std::optional<Vector3> position = {},
                        std::optional<Quaternion> rotation = {}, Transform* parent = nullptr);

// A deep copy of `original` and its children through the registered fields, in the active
// scene. References into the copied hierarchy point at the copy; others are kept. Without a
// parent the copy takes the original's world pose; with one, its local pose. Components of
// unregistered types are left out (and logged).
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);

void Destroy(GameObject& object, float delaySeconds = 0.f);
void Destroy(Component& component);
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
