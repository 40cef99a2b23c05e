#pragma once
// What every hunting monster shares: finding the player, its speeds, waking on
// MONSTER_ACTIVATED, the speed ramp, the line of sight, doors and the cloak, the monster-view
// light, the base half of the revive and of the death camera, and the reaction to a win.
// The state machine lives in the controllers (KrasueManager, ...), which fill the hooks.
//
// A monster that the level cannot place (no "StartingPosition", no sight point, no agent) is
// reported once at start and never wakes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Physics.h"
#include "game/common/Subscriptions.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
class Light;
class NavMeshAgent;
class Transform;
}  // namespace engine

class EnemyParent : public engine::Component {
 public:
  static constexpr float kSightDistance = 18.f;  // metres

  engine::Ref<engine::Transform> raycastOrigin;  // sight point
  int playerRaycastLayers = 0;  // layers the sight ray can hit; 0: "Default" and "LocalPlayer"
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::GameObject> playerCamera;
  engine::Ref<engine::Camera> enemyCamera;  // the monster view
  std::string replacementShader;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Transform> playerT;
  engine::Ref<engine::Transform> target;  // current patrol destination
  engine::Ref<engine::Transform> playerHeart;
  float targetReachedDistance = 0.5f;  // metres; also the agent's stopping distance
  bool isActive = false;
  engine::RoutineHandle mainLoop;
  engine::Ref<engine::Camera> playerCameraComponent;
  engine::Ref<engine::Transform> monsterFaceZoomPoint;
  engine::Ref<engine::Camera> monsterOverlayCamera;
  bool isPlayerDead = false;
  bool isPlayerCloaked = false;
  std::vector<engine::Ref<engine::GameObject>> startingPositions;
  float patrolSpeed = 1.f;  // m/s
  float chaseSpeed = 1.f;   // m/s
  float initialValuePlayerCameraFoV = 60.f;  // degrees
  bool isDoorDetected = false;
  std::optional<engine::RaycastHit> hit;
  engine::Vector3 dirVector;

  engine::Camera* EnemyCamera() const;
  bool IsPlayerDead() const { return isPlayerDead; }

  // Observers of MONSTER_ACTIVATED, DOOR_DETECTED and CLOAK_EFFECT.
  void Activate();
  void DoorDetected(const std::string& enemyName);
  void Cloak(bool isCloaked);

  void SetParametersDependentOnDifficultyLevel();
  void StartFollowMonsterFace();
  void StopFollowMonsterFace();
  bool RaycastPlayer();
  bool RaycastPlayer(engine::Vector3 origin);

  // Hooks of the controllers.
  virtual void Revive();
  virtual void SetInitialState() {}
  virtual engine::Routine MainLoop();
  virtual engine::Routine FollowMonsterFace();
  virtual void PlayerWin();

  void Awake() override;  // set-up on creation
  void Start() override;  // set-up at start
  void Update() override;

 protected:
  // Registers the fields every monster shares; the controllers add their own after it.
  template <class T>
  static engine::ComponentTypeBuilder<T> RegisterBaseFields(engine::ComponentTypeBuilder<T> type) {
    return type.Field("raycastOrigin", &EnemyParent::raycastOrigin)
        .Field("playerRaycastLayers", &EnemyParent::playerRaycastLayers)
        .Field("agent", &EnemyParent::agent)
        .Field("enemyCamera", &EnemyParent::enemyCamera)
        .Field("replacementShader", &EnemyParent::replacementShader)
        .Field("anim", &EnemyParent::anim)
        .Field("targetReachedDistance", &EnemyParent::targetReachedDistance)
        .Field("monsterFaceZoomPoint", &EnemyParent::monsterFaceZoomPoint)
        .Field("monsterOverlayCamera", &EnemyParent::monsterOverlayCamera)
        .Field("patrolSpeed", &EnemyParent::patrolSpeed)
        .Field("chaseSpeed", &EnemyParent::chaseSpeed);
  }

  // False (said once) when the level lacks what activation needs.
  virtual bool CanHunt();
  // Runs one step of the machine as its own routine and waits for it: the step can then be
  // stopped together with the machine (StopMachine) or outlive it (the catch).
  engine::RoutineHandle RunStep(engine::Routine step);
  // Stops the machine and the step it runs, so a restart never leaves two machines.
  void StopMachine();
  // Another monster caught the player: stop hunting until the revive.
  virtual void PlayerCaught();
  bool CaughtByThisMonster() const { return catcher_; }
  // A stop (a door, the dog eating): speed 0, the path dropped and the agent halted, so the bag
  // manager's speed override, which sets every monster's speed each frame, cannot walk it on
  // before the stop ends. The step that ends it gives the agent its next destination.
  void HoldStill();
  void ReleaseStop();
  // One "monster" line of the event log: this monster's object name and what it did.
  void Tell(std::string_view event, nlohmann::json details = nlohmann::json::object()) const;
  // Where the monster stands, [x, y, z] to the centimetre, for the event log.
  nlohmann::json Where() const;
  void SetCatcher(bool catcher) { catcher_ = catcher; }

  // The agent is at its destination. It halts right at its stopping distance (which is
  // targetReachedDistance), so a strict "closer than" would never hold there.
  bool TargetReached() const;

  engine::Routine SpeedIncreasing(float step);
  engine::Routine WaitForPath();
  engine::Routine WaitForPathComputed();
  engine::Routine WaitForTarget();
  engine::RoutineHandle WaitForTargetReached();
  engine::Routine UpdateTargetPosition();
  static engine::Routine DelayedActivation();

  // Player camera helpers shared by the death cameras.
  void TurnPlayerCameraTowardsFace();
  void CopyPlayerCameraToOverlay();

  Subscriptions subscriptions_;  // the controllers' own subscriptions too

 private:
  void StartSpeedRamp();

  engine::Ref<engine::Light> enemyLight_;
  engine::RoutineHandle followMonsterFace_;
  engine::RoutineHandle step_;
  bool catcher_ = false;  // this monster made the current catch
  bool toldCloaked_ = false;  // the log has heard that it looked at the cloaked player
};
