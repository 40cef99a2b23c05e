#pragma once
// The scent of a thrown piece of meat: a dog that walks into it and can see the piece from
// within 4 m goes for it (MEAT_CONSUMED), and the piece is gone 2 s later.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class ComponentRegistry;
}

class Meat;

class MeatDogTrigger : public engine::Component {
 public:
  static constexpr float kSightDistance = 4.f;  // metres from the piece to the dog's sight point
  static constexpr float kTakenLifetime = 2.f;  // seconds

  engine::Ref<engine::GameObject> parent;  // the piece's root
  engine::Vector3 dirVector;
  int layerMask = 0;  // what the check ray hits; 0: "Default" and "Enemy"
  engine::Ref<Meat> meatInteraction;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::ComponentRegistry& registry);
};
