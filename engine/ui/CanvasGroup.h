#pragma once
// Settings for a whole subtree of an interface: its opacity, whether its controls respond,
// and whether it takes pointers at all (off lets them through to whatever lies below).
// Groups multiply down the hierarchy until one ignores the groups above it.
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup final : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

 private:
  friend struct UiFields;

  float alpha_ = 1.f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

// What the enabled groups at and above `object` allow.
bool GroupsAllowInteraction(const GameObject& object);
bool GroupsAllowRaycasts(const GameObject& object);
float GroupAlpha(const GameObject& object);

}  // namespace engine
