#pragma once
// The running pumpkin of the Halloween mode: it waits for the player, and when the player comes
// within 2 m it runs off towards a patrol node in bursts of at most 2 s, waiting again after each
// burst, and sits down when it reaches the node. A seated pumpkin can be tapped
// (RunningPumpkinPickup); each counted tap sends it off to a new node. Outside the Halloween
// mode its object is switched off at start.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Physics.h"

namespace engine {
class Animator;
class BoxCollider;
class ComponentRegistry;
class GameObject;
class NavMeshAgent;
class Transform;
}  // namespace engine

class RunningPumpkinFSM final : public engine::Component {
 public:
  enum class State { Inactive, Running, WaitingForPlayer, Sitting };

  static constexpr float kSightDistance = 35.f;      // metres
  static constexpr float kWakeDistanceSquared = 4.f;  // the player within 2 m
  static constexpr float kSitDistance = 1.f;         // metres left to the node
  static constexpr float kBurstSeconds = 2.f;
  static constexpr float kSoundPoll = 1.f;  // seconds

  State state = State::Inactive;
  std::vector<engine::Ref<engine::GameObject>> nodes;  // every object tagged "node"
  engine::Ref<engine::NavMeshAgent> agent;             // none set: the object's own
  engine::Ref<engine::Animator> animator;              // none set: the object's or a child's
  engine::Ref<engine::BoxCollider> pickUpCollider;     // enabled only while seated
  int playerRaycastLayers = 0;  // 0: "Default" and "LocalPlayer"
  engine::Ref<engine::Transform> playerHeart;
  engine::Ref<engine::Transform> raycastOrigin;  // none set: the object itself
  std::optional<engine::RaycastHit> hit;
  engine::Vector3 dirVector;
  bool pumpkinJustPickedUp = false;
  float runningProbingDelay = 0.1f;  // seconds

  void Activate();
  // Observer of PUMPKIN_PICKED_UP, registered only while seated.
  void PumpkinPickedUp();
  void FindNewTarget();
  bool RaycastPlayer();

  void Start() override;
  void OnDestroy() override;

  static void Register(engine::ComponentRegistry& registry);

 private:
  engine::Routine MainLoop();
  engine::Routine DoWaitingForPlayer();
  engine::Routine DoRunning();
  engine::Routine DoSitting();
  engine::Routine Sound(std::string variation);
  void StartSound(std::string variation);
  void StopSound();
  void FireTrigger(const char* trigger);
  float SquaredDistanceToPlayer() const;
  void Tell(std::string_view event) const;

  engine::Ref<engine::Transform> playerT_;
  engine::RoutineHandle mainLoop_;
  engine::RoutineHandle sound_;
};
