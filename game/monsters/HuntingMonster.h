#pragma once
// The Krasue's state machine, which Charlie and the dog follow with their own differences:
// patrol, chase a player in sight, walk to where the player is when sight is lost, catch a
// player whose heart comes within reach of the sight point, and go back on patrol after a
// revive. The controllers override the steps and the few values in which they differ.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/monsters/EnemyParent.h"

class HuntingMonster : public EnemyParent {
 public:
  // `Eating` is the dog's own; the Krasue and Charlie never enter it.
  enum class State { Inactive, Patrolling, Chasing, Attack, __Empty, CheckLastKnownLocation, Eating };

  State state = State::Inactive;
  std::vector<engine::Ref<engine::GameObject>> nodes;
  engine::Ref<engine::GameObject> ch;  // the third-person body, tagged "player"
  engine::Ref<engine::Camera> playerCam;

  void UpdateFieldOfView(float fieldOfView);
  // Of the character's transforms closer than 10 m to `point`, the nearest; the root when it is
  // nearer still. Null when nothing lies within 10 m.
  static engine::Transform* GetNearestBone(engine::Transform& character, engine::Vector3 point);
  void FindNewTarget();

  void Revive() override;
  void SetInitialState() override { state = State::Patrolling; }
  engine::Routine MainLoop() override;
  engine::Routine FollowMonsterFace() override;
  void PlayerWin() override;

  void Start() override;
  void Update() override;

 protected:
  bool CanHunt() override;

  // The steps of the machine; the Krasue's unless a controller has its own.
  virtual engine::Routine DoPatrol();
  // The walk of a patrol to `target`, already the agent's destination: standing still until the
  // path is made, then at patrol speed; a door breaks it off, a sighting turns it into a chase,
  // and on arrival `arrived` runs to its end, when given.
  engine::Routine PatrolToTarget(std::function<engine::Routine()> arrived = {});
  virtual engine::Routine DoAttack();
  virtual engine::Routine DoEat();
  // Where the chase and the search send the agent: the player's position.
  virtual engine::Vector3 ChaseTarget() const;
  // Heart to sight point, m²: about 1.41 m.
  virtual float CatchDistanceSquared() const { return 2.f; }
  // Tested first in every pass of the chase and the search: true when it set a new state.
  virtual bool Distracted() { return false; }
  virtual void OnChaseBegins() {}
  // A door broke off a chase or a search.
  virtual void OnDoorBreaksOff() {}
  // Where a revive puts the monster: the patrol node farthest from the player.
  virtual std::optional<engine::Vector3> RevivePlace() const;
  // What a revive does to the bodies: the "idle" trigger, the third-person body alive again.
  virtual void ReviveBodies();
  // The death camera's first step: takes the player camera in first-person view.
  virtual void BeginDeathCamera();

  // The "die" flag of the third-person body, when there is one.
  void SetBodyDying(bool dying);
  // The door flag, consumed; the agent walks again.
  bool TakeDoorFlag();
  // Posts CHASE and says in the event log which monster it is.
  void PostChase(bool chasing);
  bool HeartWithinReach() const;
  void SendAgentTo(engine::Vector3 place);
  engine::Routine ResetTrigger(const char* trigger);
  void SpawnBloodOnBody();
  void SpawnBloodOnView();
  void DisableFirstPersonCamera();
  void HideJoystick();
  // Turns to the player, stops and switches the agent off, so the catch holds the body still.
  void StandOverThePlayer();
  void ZoomTo(float fieldOfView);
  engine::GameObject* FarthestFromPlayer(const std::vector<engine::Ref<engine::GameObject>>& places) const;

 private:
  engine::Routine DoChase();
  engine::Routine DoCheckLastKnownLocation();
  void FaceIntoPlayerView();

  engine::TweenHandle zoom_;
};
