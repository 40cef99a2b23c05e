#pragma once
// Walks its object over the active scene's navigation mesh.
//
//   agent.SetDestination(player.Position() + Vector3{0, 1.2f, 0});
//   if (agent.RemainingDistance() <= agent.StoppingDistance()) Pounce();
//
// Paths are computed at once inside SetDestination, so PathPending() is always false and
// RemainingDistance() is right straight after the call. Each Update the agent walks its path's
// corners at Speed(), speeding up and braking at Acceleration(), held to the mesh's surface, and
// stops StoppingDistance() short of the end. The object's transform is the agent's position:
// moving it from outside puts the agent on the mesh there and plans its path again from there.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMesh.h"

namespace engine {

class ComponentRegistry;

class NavMeshAgent final : public Component {
 public:
  // Fields of scene files: speed, angularSpeed, acceleration, stoppingDistance, autoBraking,
  // updateRotation.
  static void Register(ComponentRegistry& registry);

  // The mesh point nearest to `target` (the floor under it first) becomes the destination.
  // False when there is no mesh, the agent or the target is off it, or no path joins them.
  // A destination that cannot be reached gives a partial path to the nearest reachable point.
  bool SetDestination(Vector3 target);
  Vector3 Destination() const { return destination_; }
  void ResetPath();
  // Puts the agent on the mesh at `position` without walking, dropping its path. Works while
  // the agent is disabled; false (and the agent stays) when `position` is off the mesh.
  bool Warp(Vector3 position);

  // Every setting can be changed at any time, also while the agent is disabled. Bad values
  // are logged and ignored.
  float Speed() const { return speed_; }  // m/s
  void SetSpeed(float metresPerSecond);
  float AngularSpeed() const { return angularSpeed_; }  // degrees/s
  void SetAngularSpeed(float degreesPerSecond);
  float Acceleration() const { return acceleration_; }  // m/s²
  void SetAcceleration(float metresPerSecondSquared);
  float StoppingDistance() const { return stoppingDistance_; }  // m
  void SetStoppingDistance(float metres);
  // Slows down ahead of the end of the path; without, it walks on at full speed and stops dead.
  bool AutoBraking() const { return autoBraking_; }
  void SetAutoBraking(bool on) { autoBraking_ = on; }
  // A stopped agent brakes to a halt and keeps its path; clearing it walks on.
  bool IsStopped() const { return isStopped_; }
  void SetIsStopped(bool stopped) { isStopped_ = stopped; }
  // Whether the agent turns its object to face the way it walks.
  bool UpdateRotation() const { return updateRotation_; }
  void SetUpdateRotation(bool on) { updateRotation_ = on; }

  bool PathPending() const { return false; }
  bool HasPath() const { return !corners_.empty(); }
  NavPathStatus PathStatus() const { return pathStatus_; }
  // Start, turning points and end of the current path.
  const std::vector<Vector3>& PathCorners() const { return corners_; }
  // Along the path's corners from where the agent is; 0 with no path.
  float RemainingDistance() const;
  Vector3 Velocity() const { return velocity_; }
  // The agent's position on the mesh.
  Vector3 NextPosition() const { return position_; }
  bool IsOnNavMesh() const { return onMesh_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  enum class Told { Nothing, NoMesh, OffMesh };  // what was last logged, so it is said once

  static constexpr float kDefaultSpeed = 3.5f;
  static constexpr float kDefaultAngularSpeed = 120.f;
  static constexpr float kDefaultAcceleration = 8.f;

  // The active mesh, which a change of scene may have swapped: a path on an old mesh is dropped.
  const NavMesh* CurrentMesh();
  // Puts the agent at the mesh point nearest to `position`; false when there is none.
  bool Place(const NavMesh& mesh, Vector3 position);
  // Makes sure the agent stands on the mesh where its transform is (it may have been moved).
  bool Settle(const NavMesh& mesh);
  // Takes the path from where the agent is to `destination`, a point on the mesh.
  bool PlanTo(const NavMesh& mesh, Vector3 destination);
  // The point `distance` further along the path, moving on past the corners it reaches.
  Vector3 WalkAlongPath(float distance);
  void Move(const NavMesh& mesh, float dt);
  void Turn(float dt);
  void Halt();
  void Tell(Told what);
  // `value` when it is valid, else `fallback`, logged.
  float Checked(std::string_view setting, float value, bool valid, float fallback) const;

  float speed_ = kDefaultSpeed;
  float angularSpeed_ = kDefaultAngularSpeed;
  float acceleration_ = kDefaultAcceleration;
  float stoppingDistance_ = 0.f;
  bool autoBraking_ = true;
  bool isStopped_ = false;
  bool updateRotation_ = true;

  Vector3 destination_;
  std::vector<Vector3> corners_;
  size_t nextCorner_ = 0;  // the first corner not reached yet
  NavPathStatus pathStatus_ = NavPathStatus::Invalid;
  Vector3 position_;
  Vector3 velocity_;
  float currentSpeed_ = 0.f;
  bool onMesh_ = false;
  uint64_t meshGeneration_ = 0;
  Told told_ = Told::Nothing;
};

}  // namespace engine
