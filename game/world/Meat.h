#pragma once
// A piece of meat for the dog: lying in the map for the player to pick up, or thrown by the
// player. A thrown piece is gone 7 s after the throw unless the dog took it first; a piece in
// the map is gone 7 s into a match against any other monster.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/world/Interactable.h"

namespace engine {
class ComponentRegistry;
}

class Meat : public Interactable {
 public:
  static constexpr float kLifetime = 7.f;  // seconds

  engine::Ref<engine::GameObject> parent;  // the piece's root
  bool canBeCollected = true;
  bool thrown = false;  // made by the meat button, not laid out in the map

  void Start() override;
  void Clicked() override;
  bool AcceptsPointer() const override { return canBeCollected; }

  // Switches the piece's root off after `seconds`.
  void SwitchOffAfter(float seconds);

  static void Register(engine::ComponentRegistry& registry);

 private:
  engine::Routine SwitchOff(float seconds, bool unlessTaken);
};
