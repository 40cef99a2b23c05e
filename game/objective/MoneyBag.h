#pragma once
// A money bag the player collects by tapping it. Outside the endless mode a collected bag is
// gone for the match; in the endless mode it hides until the player is on another floor (checked
// every 60 s) or 25 m away, and cannot be taken again for 40 s.
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/Interactable.h"

namespace engine {
class ComponentRegistry;
}

class MoneyBag : public Interactable {
 public:
  static constexpr float kColliderReach = 2.f;  // m from the heart at which the bag can be tapped
  static constexpr float kFarAway = 25.f;       // m: an endless-mode bag returns this far off
  static constexpr float kFloorCheck = 60.f;    // s between the endless-mode floor checks
  static constexpr float kBlock = 40.f;         // s before an endless-mode bag can be taken again
  static constexpr engine::Vector3 kSackOffset{0.f, 0.f, -0.127f};
  static constexpr const char* kSackRenderer = "Sack_Small_LOD0";
  static constexpr const char* kHiddenMark = "hideme";

  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<engine::Collider> bagCollider;
  engine::PrefabRef projectile;  // the visible sack, if any
  engine::Ref<engine::GameObject> gg;
  engine::Ref<engine::MeshRenderer> potionEffectRenderer;
  engine::Quaternion QUTRNION = engine::Quaternion::Identity();
  engine::Ref<engine::GameObject> treats;                   // shown instead in the Halloween mode
  float distance = std::numeric_limits<float>::infinity();  // m to the player's heart
  bool taken = false;

  void Awake() override;
  void Update() override;
  void Clicked() override;
  bool AcceptsPointer() const override { return !taken; }

  static void Register(engine::ComponentRegistry& registry);

 private:
  void MakeSack();
  engine::Routine CoolDown();
  engine::Routine ReturnWhenFarAway();
  engine::Routine Unblock();
  bool OnPlayersFloor() const;
};
