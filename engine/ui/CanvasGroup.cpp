/*
 * Answers what an object may do, and how opaque it is, by walking from it to the root over the
 * enabled CanvasGroups. The two permission queries stop at the first group that refuses, while the
 * alpha query multiplies on until a group ignores its parents.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Visits the enabled groups from `object` upward, stopping after one that ignores its parents
// or when `visit` returns false.
template <class Visit>
void ForEachGroupAbove(const GameObject& object, Visit visit) {
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
    for (const CanvasGroup* group : t->GetGameObject().GetComponents<CanvasGroup>()) {
      // A disabled group is passed over whole, so its IgnoreParentGroups does not end the walk
      // either.
      if (!group->Enabled()) continue;
      if (!visit(*group) || group->IgnoreParentGroups()) return;
    }
  }
}
}  // namespace

bool GroupsAllowInteraction(const GameObject& object) {
  bool allowed = true;
  ForEachGroupAbove(object, [&](const CanvasGroup& group) { return allowed = group.Interactable(); });
  return allowed;
}

bool GroupsAllowRaycasts(const GameObject& object) {
  bool allowed = true;
  ForEachGroupAbove(object, [&](const CanvasGroup& group) { return allowed = group.BlocksRaycasts(); });
  return allowed;
}

float GroupAlpha(const GameObject& object) {
  float alpha = 1.f;
  ForEachGroupAbove(object, [&](const CanvasGroup& group) {
    alpha *= group.Alpha();
    return true;
  });
  return alpha;
}

}  // namespace engine
