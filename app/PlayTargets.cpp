/*
 * Turns a script target into a live object, and an object into a point to aim at. The target's
 * kind picks the lookup: by name, by path or by tag. A lookup that fails fills `error` and returns
 * nullptr; one that succeeds leaves `error` untouched.
 */
#include "app/PlayTargets.h"

#include <fmt/format.h>

#include <limits>

#include "engine/core/Echo.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UiClick.h"

engine::GameObject* FindPlayTarget(const PlayTarget& target, engine::Vector3 from, std::string& error) {
  switch (target.kind) {
    case PlayTargetKind::Name:
      if (engine::GameObject* found = engine::GameObject::Find(target.value)) return found;
      error = fmt::format("there is no active object named '{}'", engine::Echo(target.value));
      return nullptr;
    case PlayTargetKind::Path: {
      engine::GameObject* found = engine::UiFind(target.value);
      // The lookup by path can return an inactive object, so activity is tested here, and the two
      // failures get different messages.
      if (found && found->ActiveInHierarchy()) return found;
      error = found ? fmt::format("'{}' is not active", engine::Echo(target.value))
                    : fmt::format("there is no object at '{}'", engine::Echo(target.value));
      return nullptr;
    }
    case PlayTargetKind::Tag: {
      engine::GameObject* nearest = nullptr;
      float best = std::numeric_limits<float>::infinity();
      for (engine::GameObject* candidate : engine::GameObject::FindGameObjectsWithTag(target.value)) {
        const float d = (candidate->GetTransform().Position() - from).SqrMagnitude();
        // Squared distances sort like real ones without a square root; the strict < keeps the
        // first of two equally near objects.
        if (d < best) best = d, nearest = candidate;
      }
      if (!nearest) error = fmt::format("there is no active object tagged '{}'", engine::Echo(target.value));
      return nearest;
    }
  }
  return nullptr;
}

engine::Vector3 AimPointOf(const engine::GameObject& object) {
  // A disabled collider is passed over like a missing one.
  if (const auto* collider = object.GetComponent<engine::Collider>())
    if (collider->Enabled()) return collider->GetBounds().center;
  return object.GetTransform().Position();
}
