/*
 * Checks the arguments of game code's queries and passes them on to the current runtime's
 * simulation, puts that simulation in place, and registers the physics components. Each query
 * fetches the world afresh and gives an empty answer when there is none, as on the headless
 * backend. Directions reach the simulation with unit length and distances with a finite one, so
 * code behind these functions need not check them again.
 */
#include "engine/physics/Physics.h"

#include <cmath>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

namespace {

// Further than any map reaches; an endless cast is cut here so Bullet's numbers stay finite.
constexpr float kLongestCast = 1e5f;

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

struct Cast {
  Vector3 direction;
  float distance = 0.f;
};

// A unit direction and a finite length, or nothing (logged) for a call that cannot mean anything.
// Casts run every frame, so each kind of bad call is reported once, not sixty times a second.
std::optional<Cast> CheckCast(const char* what, Vector3 origin, Vector3 direction, float maxDistance) {
  // Only NaN is refused for the distance, because infinity is the default and is cut to length
  // below. An infinite origin or direction is refused.
  if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance)) {
    Report("physics").Once().Warning("{} was given a value that is not a number; it hits nothing", what);
    return std::nullopt;
  }
  // Normalizing a vector this short would divide by almost nothing; squared lengths are compared
  // to spare a square root.
  if (direction.SqrMagnitude() < kEpsilon * kEpsilon) {
    Report("physics").Once().Warning("{} was given no direction; it hits nothing", what);
    return std::nullopt;
  }
  if (maxDistance < 0.f) {
    Report("physics").Once().Warning("{} was given a negative distance; it hits nothing", what);
    return std::nullopt;
  }
  // The default infinity becomes 100000 here, while 50 stays 50. With the direction made unit
  // length, (0, 0, 2) and a distance of 5 reach 5 metres, not 10.
  return Cast{direction.Normalized(), std::min(maxDistance, kLongestCast)};
}

bool CheckRadius(const char* what, float radius) {
  if (std::isfinite(radius) && radius > 0.f) return true;
  Report("physics").Once().Warning("{} needs a radius above 0; it finds nothing", what);
  return false;
}

detail::WorldImpl* World() { return PhysicsWorld::Current().Simulation(); }

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                           QueryTriggerInteraction triggers) {
  detail::WorldImpl* world = World();
  // Checked before the world is tested, so bad arguments are reported on the headless backend too.
  auto cast = CheckCast("Raycast", origin, direction, maxDistance);
  if (!world || !cast) return std::nullopt;
  return world->Raycast(origin, cast->direction, cast->distance, {layerMask, triggers});
}

std::optional<RaycastHit> Physics::Linecast(Vector3 from, Vector3 to, int layerMask, QueryTriggerInteraction triggers) {
  const Vector3 span = to - from;
  // Two equal points are an ordinary miss, answered here before CheckCast would log a missing
  // direction. A NaN in either point makes this comparison false, so it goes on to Raycast and is
  // reported there.
  if (span.SqrMagnitude() < kEpsilon * kEpsilon) return std::nullopt;
  // The span serves as both direction and length: from (0, 0, 0) to (3, 0, 4) casts 5 metres and
  // stops at the end point.
  return Raycast(from, span, span.Magnitude(), layerMask, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                              int layerMask, QueryTriggerInteraction triggers) {
  detail::WorldImpl* world = World();
  auto cast = CheckCast("SphereCast", origin, direction, maxDistance);
  // The radius comes last, so it is reported only when there is a world and the rest of the cast
  // is usable.
  if (!world || !cast || !CheckRadius("SphereCast", radius)) return std::nullopt;
  return world->SphereCast(origin, radius, cast->direction, cast->distance, {layerMask, triggers});
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  detail::WorldImpl* world = World();
  auto cast = CheckCast("RaycastAll", origin, direction, maxDistance);
  if (!world || !cast) return {};
  return world->RaycastAll(origin, cast->direction, cast->distance, {layerMask, triggers});
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  detail::WorldImpl* world = World();
  if (!world || !CheckRadius("OverlapSphere", radius)) return {};
  if (!Finite(center)) {
    Report("physics").Once().Warning("OverlapSphere was given a centre that is not a number; it finds nothing");
    return {};
  }
  return world->OverlapSphere(center, radius, {layerMask, triggers});
}

// Without a simulation this gives the default, and SetGravity has nowhere to keep a value, so what
// was set there does not read back.
Vector3 Physics::Gravity() {
  detail::WorldImpl* world = World();
  return world ? world->Gravity() : Vector3{0.f, -9.81f, 0.f};
}

void Physics::SetGravity(Vector3 gravity) {
  if (detail::WorldImpl* world = World()) world->SetGravity(gravity);
}

PhysicsWorld& InstallPhysics(Runtime& runtime) {
  // The headless service has no simulation, so it passes this test and is replaced. A second world
  // would leave the handles of live components pointing into the first.
  if (PhysicsWorld& installed = runtime.Service<PhysicsWorld>(); installed.Simulation()) {
    Report("physics").Warning("physics is already installed; keeping the world there is");
    return installed;
  }
  auto& world = runtime.Install<PhysicsWorld>(std::make_unique<PhysicsWorld>(runtime));
  detail::WorldImpl& simulation = *world.Simulation();
  // Whatever is already live joins: rigidbodies first, so their colliders attach at once.
  std::vector<Rigidbody*> bodies;
  std::vector<Collider*> colliders;
  // Both lists are filled before anything is added, because a body can come later in this walk
  // than a collider that belongs to it.
  for (Scene* scene : {&runtime.PersistentScene(), &runtime.ActiveScene()})
    for (const auto& object : scene->Objects())
      for (const auto& component : object->Components()) {
        // Components that are not live are left out; their OnEnable adds them when they are
        // switched on.
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* body = dynamic_cast<Rigidbody*>(component.get())) bodies.push_back(body);
        if (auto* collider = dynamic_cast<Collider*>(component.get())) colliders.push_back(collider);
      }
  for (Rigidbody* body : bodies) simulation.AddRigidbody(*body);
  for (Collider* collider : colliders) simulation.AddCollider(*collider);
  return world;
}

void RegisterPhysicsComponents(ComponentRegistry& registry) {
  // BoxCollider stands for the whole set: it is registered first, so finding it means the rest was
  // done in an earlier call.
  if (registry.Find("BoxCollider")) return;
  // The strings are the names scene files use. A member can be renamed freely as long as its
  // string stays.
  registry.Register<BoxCollider>("BoxCollider")
      .Field("isTrigger", &Collider::isTrigger)
      .Field("center", &Collider::center)
      .Field("size", &BoxCollider::size);
  registry.Register<SphereCollider>("SphereCollider")
      .Field("isTrigger", &Collider::isTrigger)
      .Field("center", &Collider::center)
      .Field("radius", &SphereCollider::radius);
  registry.Register<CapsuleCollider>("CapsuleCollider")
      .Field("isTrigger", &Collider::isTrigger)
      .Field("center", &Collider::center)
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("direction", &CapsuleCollider::direction);
  registry.Register<MeshCollider>("MeshCollider")
      .Field("isTrigger", &Collider::isTrigger)
      .Field("center", &Collider::center)
      .Field("vertices", &MeshCollider::vertices)
      .Field("triangles", &MeshCollider::triangles);
  registry.Register<Rigidbody>("Rigidbody")
      .Field("mass", &Rigidbody::mass)
      .Field("drag", &Rigidbody::drag)
      .Field("angularDrag", &Rigidbody::angularDrag)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("freezeRotation", &Rigidbody::freezeRotation);
  // A character controller takes its center from Collider but lists no isTrigger, so scene files
  // cannot set that one through these fields.
  registry.Register<CharacterController>("CharacterController")
      .Field("center", &Collider::center)
      .Field("radius", &CharacterController::radius)
      .Field("height", &CharacterController::height)
      .Field("stepOffset", &CharacterController::stepOffset)
      .Field("slopeLimit", &CharacterController::slopeLimit)
      .Field("skinWidth", &CharacterController::skinWidth)
      .Field("minMoveDistance", &CharacterController::minMoveDistance);
}

}  // namespace engine
