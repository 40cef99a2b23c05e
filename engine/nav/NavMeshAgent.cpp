/*
 * Steers an object over the navigation mesh by keeping position_, the last point the agent put
 * itself at, in step with the object's transform. Planning fills corners_, and nextCorner_ marks
 * how far along them the agent has come. Update and SetDestination fetch the current mesh first,
 * since a changed mesh voids path and placement, and then settle the agent on it, because both
 * planning and walking start from position_. A transform that differs from position_ is taken as a
 * move from outside.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {

namespace {

// The finite test is there for infinity, which would pass `v >= 0` alone; NaN fails either way.
bool NonNegative(float v) { return std::isfinite(v) && v >= 0.f; }

// How far from a destination the mesh is searched: a player's heart while they jump is still
// over their floor.
float DestinationReach(const NavMesh& mesh) { return mesh.Settings().agentHeight * 2.f; }
// Closer than this to the end counts as there: the mesh's height under the agent and at the
// path's last corner may differ by float noise.
constexpr float kArrived = 1e-3f;

// An agent placed from its transform stands on the mesh or close above it.
float PlacementReach(const NavMesh& mesh) { return mesh.Settings().agentHeight; }

}  // namespace

void NavMeshAgent::Register(ComponentRegistry& registry) {
  registry.Register<NavMeshAgent>("NavMeshAgent")
      .Field("speed", &NavMeshAgent::speed_)
      .Field("angularSpeed", &NavMeshAgent::angularSpeed_)
      .Field("acceleration", &NavMeshAgent::acceleration_)
      .Field("stoppingDistance", &NavMeshAgent::stoppingDistance_)
      .Field("autoBraking", &NavMeshAgent::autoBraking_)
      .Field("updateRotation", &NavMeshAgent::updateRotation_);
}

// Setters pass the present value as the fallback, so a bad call changes nothing. Awake passes
// defaults instead, because there the present value is the one in doubt.
float NavMeshAgent::Checked(std::string_view setting, float value, bool valid, float fallback) const {
  if (valid) return value;
  return Report(*this).Fail(fallback, "the navigation agent cannot have a {} of {}; keeping {}", setting, value,
                            fallback);
}

void NavMeshAgent::SetSpeed(float v) { speed_ = Checked("speed", v, NonNegative(v), speed_); }
void NavMeshAgent::SetAngularSpeed(float v) {
  angularSpeed_ = Checked("angular speed", v, NonNegative(v), angularSpeed_);
}
// Zero is refused here, unlike for the other settings: the agent could then neither gain speed nor
// brake.
void NavMeshAgent::SetAcceleration(float v) {
  acceleration_ = Checked("acceleration", v, NonNegative(v) && v > 0.f, acceleration_);
}
void NavMeshAgent::SetStoppingDistance(float v) {
  stoppingDistance_ = Checked("stopping distance", v, NonNegative(v), stoppingDistance_);
}

void NavMeshAgent::Awake() {
  // Values read from a scene file have not been through the setters.
  speed_ = Checked("speed", speed_, NonNegative(speed_), kDefaultSpeed);
  angularSpeed_ = Checked("angular speed", angularSpeed_, NonNegative(angularSpeed_), kDefaultAngularSpeed);
  acceleration_ =
      Checked("acceleration", acceleration_, NonNegative(acceleration_) && acceleration_ > 0.f, kDefaultAcceleration);
  stoppingDistance_ = Checked("stopping distance", stoppingDistance_, NonNegative(stoppingDistance_), 0.f);
}

// Logs only when the state changes, so an agent that is off the mesh for many frames warns once. A
// successful Place sets Nothing, which lets the same warning appear again later.
void NavMeshAgent::Tell(Told what) {
  if (what == told_) return;
  told_ = what;
  const Vector3 p = GetTransform().Position();
  if (what == Told::NoMesh)
    Report(*this).Warning("the navigation agent has no mesh to walk on");
  else if (what == Told::OffMesh)
    Report(*this).Warning("the navigation agent at ({}, {}, {}) is not on the mesh", p.x, p.y, p.z);
}

const NavMesh* NavMeshAgent::CurrentMesh() {
  NavigationSystem& nav = Runtime::Current().Service<NavigationSystem>();
  const NavMesh* mesh = nav.ActiveMesh();
  if (!mesh) {
    onMesh_ = false;
    Tell(Told::NoMesh);
    return nullptr;
  }
  // The corners and position_ belong to the previous mesh. Clearing onMesh_ makes the next Settle
  // place the agent anew even if its transform has not moved.
  if (nav.Generation() != meshGeneration_) {
    meshGeneration_ = nav.Generation();
    ResetPath();
    onMesh_ = false;
  }
  return mesh;
}

// Writes the snapped point to the transform as well as position_, so the next Settle finds them
// equal. Nothing changes when no mesh point is in reach.
bool NavMeshAgent::Place(const NavMesh& mesh, Vector3 position) {
  auto hit = mesh.SamplePosition(position, PlacementReach(mesh));
  if (!hit) return false;
  position_ = hit->position;
  GetTransform().SetPosition(position_);
  onMesh_ = true;
  Tell(Told::Nothing);
  return true;
}

bool NavMeshAgent::Settle(const NavMesh& mesh) {
  const Vector3 at = GetTransform().Position();
  if (onMesh_ && at == position_) return true;
  // Read before Place, which sets onMesh_ to true. An agent that was not on the mesh is being
  // placed, not moved, so its path is not planned again.
  const bool movedFromOutside = onMesh_;
  if (!Place(mesh, at)) {
    onMesh_ = false;
    Tell(Told::OffMesh);
    return false;
  }
  // The old corners may lie behind a wall from here.
  if (movedFromOutside && HasPath() && !PlanTo(mesh, destination_)) ResetPath();
  return true;
}

// An Invalid result leaves the earlier path untouched. A Partial one is accepted, and destination_
// then holds the point asked for, not the last corner.
bool NavMeshAgent::PlanTo(const NavMesh& mesh, Vector3 destination) {
  NavPath path = mesh.CalculatePath(position_, destination);
  if (path.status == NavPathStatus::Invalid) return false;
  corners_ = std::move(path.corners);
  // Corner 0 is the start, where the agent already stands, so walking aims at corner 1 unless
  // there is no second corner.
  nextCorner_ = corners_.size() > 1 ? 1 : 0;
  pathStatus_ = path.status;
  destination_ = destination;
  return true;
}

void NavMeshAgent::OnEnable() {
  if (const NavMesh* mesh = CurrentMesh()) Settle(*mesh);
}

void NavMeshAgent::OnDisable() { ResetPath(); }

bool NavMeshAgent::Warp(Vector3 position) {
  const NavMesh* mesh = CurrentMesh();
  if (!mesh) return false;
  if (!Place(*mesh, position)) {
    return Report(*this).Fail(false, "the navigation agent cannot warp to ({}, {}, {}): it is not on the mesh",
                              position.x, position.y, position.z);
  }
  // Comes after Place has succeeded, so a refused warp does not cost the agent its path.
  ResetPath();
  return true;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
  const NavMesh* mesh = CurrentMesh();
  if (!mesh || !Settle(*mesh)) return false;
  auto hit = mesh->SamplePosition(target, DestinationReach(*mesh));
  return hit && PlanTo(*mesh, hit->position);
}

void NavMeshAgent::ResetPath() {
  corners_.clear();
  nextCorner_ = 0;
  pathStatus_ = NavPathStatus::Invalid;
  Halt();
}

// Leaves the corners alone, so an agent halted within its stopping distance still has a path.
void NavMeshAgent::Halt() {
  currentSpeed_ = 0.f;
  velocity_ = Vector3::Zero();
}

// With corners at 0, 3 and 7 m on a line and the agent at 1 heading for 3, this gives 2 + 4 = 6.
float NavMeshAgent::RemainingDistance() const {
  if (corners_.empty()) return 0.f;
  float distance = Vector3::Distance(position_, corners_[nextCorner_]);
  for (size_t i = nextCorner_ + 1; i < corners_.size(); ++i)
    distance += Vector3::Distance(corners_[i - 1], corners_[i]);
  return distance;
}

// Advances nextCorner_ as it goes, so call it once per step. With corners at 0, 3 and 7 m, walking
// 3 m from 1 uses 2 m to reach the corner at 3 and ends at 4.
Vector3 NavMeshAgent::WalkAlongPath(float distance) {
  Vector3 at = position_;
  while (true) {
    const Vector3 corner = corners_[nextCorner_];
    const float toCorner = Vector3::Distance(at, corner);
    // The strict comparison keeps toCorner above zero here, so coinciding corners are passed over
    // without a division by zero.
    if (distance < toCorner) return at + (corner - at) * (distance / toCorner);
    if (nextCorner_ + 1 >= corners_.size()) return corner;
    distance -= toCorner;
    at = corner;
    ++nextCorner_;
  }
}

void NavMeshAgent::Move(const NavMesh& mesh, float dt) {
  if (corners_.empty()) return;
  const float remaining = RemainingDistance();
  // Distance left before the stopping point. With 1.5 m remaining and a stopping distance of 2,
  // room is 0: the agent halts and the remaining distance still reads 1.5.
  const float room = std::max(0.f, remaining - stoppingDistance_);
  if (room <= kArrived) {
    // At the end the remaining distance reads exactly 0, so `<= StoppingDistance()` holds.
    if (remaining <= kArrived) {
      nextCorner_ = corners_.size() - 1;
      corners_.back() = position_;
    }
    Halt();
    return;
  }
  currentSpeed_ = Mathf::MoveTowards(currentSpeed_, isStopped_ ? 0.f : speed_, acceleration_ * dt);
  // The fastest speed from which the brakes still stop at the end.
  if (autoBraking_ && !isStopped_) currentSpeed_ = std::min(currentSpeed_, std::sqrt(2.f * acceleration_ * room));
  // Capped at room, so a long frame cannot carry the agent past its stopping point, even without
  // auto braking.
  const float step = std::min(currentSpeed_ * dt, room);
  if (step <= 0.f) {
    velocity_ = Vector3::Zero();
    return;
  }
  const Vector3 target = WalkAlongPath(step);
  const Vector3 next = mesh.MoveAlongSurface(position_, target).value_or(target);
  // Taken from the distance really covered, so sliding along a wall shows as a slower velocity
  // than currentSpeed_. Update calls Move only with dt above zero, which this division needs.
  velocity_ = (next - position_) / dt;
  position_ = next;
  GetTransform().SetPosition(next);
  if (updateRotation_) Turn(dt);
}

void NavMeshAgent::Turn(float dt) {
  const Vector3 heading{velocity_.x, 0.f, velocity_.z};
  // Without horizontal movement there is no direction to face, so the rotation stays as it is.
  if (heading.SqrMagnitude() < kEpsilon) return;
  Transform& t = GetTransform();
  // At 120 degrees per second, a frame of 0.05 s turns the object by at most 6 degrees.
  t.SetRotation(Quaternion::RotateTowards(t.Rotation(), Quaternion::LookRotation(heading), angularSpeed_ * dt));
}

void NavMeshAgent::Update() {
  const NavMesh* mesh = CurrentMesh();
  if (!mesh || !Settle(*mesh)) return;
  if (const float dt = Time::DeltaTime(); dt > 0.f) Move(*mesh, dt);
}

}  // namespace engine
