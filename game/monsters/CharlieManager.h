#pragma once
// Charlie: hunts as the Krasue does, but instead of walking between patrol nodes it walks to a
// portal, fades out stepping into it and fades in stepping out of another. Its chase and search
// aim at the player's heart, and a revive puts it at the portal farthest from the player.
// With fewer than two portals in the level it walks between the nodes like the Krasue (said
// once at load).
#include <vector>

#include "engine/core/Object.h"
#include "game/monsters/HuntingMonster.h"

namespace engine {
class ComponentRegistry;
}

class CharliePortal;

class CharlieManager final : public HuntingMonster {
 public:
  static constexpr float kTripSeconds = 3.f;         // into a portal, and again out of the next
  static constexpr float kEntrySampleRadius = 2.f;   // metres from the entry point to the mesh
  static constexpr const char* kTransparency = "_CharlieTransparency";

  float baseTransparency = 0.6f;  // the global transparency while fully there
  std::vector<engine::Ref<engine::GameObject>> portals;  // the active objects tagged "portal"
  engine::Ref<engine::GameObject> targetWalkingPortal;
  engine::Ref<engine::GameObject> targetTeleportingPortal;
  engine::Ref<engine::GameObject> previousTeleportingPortal;
  engine::Ref<engine::Transform> entryPoint;

  // Sets the global transparency to baseTransparency * a: 0.6 fully there, 0 gone.
  void SetCharlieTransparency(float a) const;
  // The walking portal (never the one just left) and the reappearance portal (never the
  // walking one). Needs two portals.
  void GetPortalsPair();
  // Moves `charlie` into `portal` (to its position, at Charlie's height) or out of it (from
  // its position to its entry point, on the mesh) over `duration` seconds, fading with it.
  engine::Routine CharliePortalTravel(engine::Ref<engine::Transform> charlie, engine::Ref<engine::Transform> portal,
                                      bool intoThePortal, float duration);

  void Start() override;
  void Update() override;

  static void Register(engine::ComponentRegistry& registry);

 protected:
  bool CanHunt() override;
  engine::Routine DoPatrol() override;
  engine::Routine DoAttack() override;
  engine::Vector3 ChaseTarget() const override;
  std::optional<engine::Vector3> RevivePlace() const override;
  void ReviveBodies() override;
  void BeginDeathCamera() override;

 private:
  bool HasPortalPair() const { return portals.size() >= 2; }
  void CollectPortals();
  static engine::Routine NoStep();
  engine::Routine PortalTrip();
  static CharliePortal* PortalOf(const engine::Ref<engine::GameObject>& object);
};
