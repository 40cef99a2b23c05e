#pragma once
// The custom monster in a level: the Krasue wearing the player's face picture on its mask.
// Against any other monster the Krasue keeps its own face and the mask stays off.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ComponentRegistry;
class GameObject;
class MeshRenderer;
}  // namespace engine

class CustomKrasueFace : public engine::Component {
 public:
  engine::Ref<engine::MeshRenderer> mask;  // the mask; its material gets the picture
  std::string krasueFaceWithoutDetails;   // texture names; empty: the material keeps its own
  std::string krasueFaceWithDetails;
  engine::Ref<engine::MeshRenderer> krasueMat;  // the Krasue's face
  engine::Ref<engine::GameObject> customMask;

  void Start() override;

  static void Register(engine::ComponentRegistry& registry);
};
