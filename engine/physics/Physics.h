#pragma once
// Casts and settings of the current runtime's physics world, for game code.
//
// Casts honour the layer mask (a bit per object layer), skip triggers unless asked to hit
// them, report the closest hit, and never hit a collider from inside (a ray that starts in a
// wall goes out through it). Distances are metres; directions need not be unit length.
// They see the colliders as of the last fixed step, plus any enabled since.
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class ComponentRegistry;
class GameObject;
class PhysicsWorld;
class Rigidbody;
class Runtime;
class Transform;

enum class QueryTriggerInteraction { Ignore, Collide };

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.f;          // from the cast's origin, along its direction
  Collider* collider = nullptr;  // valid until the end of the frame

  GameObject& GetGameObject() const;  // the collider's object
  // Of the collider's rigidbody when it has one, else of the collider.
  Transform& GetTransform() const;
  Rigidbody* GetRigidbody() const;
};

class Physics {
 public:
  static constexpr int kAllLayers = ~0;
  // Everything but the "Ignore Raycast" layer (2).
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                           int layerMask = kDefaultRaycastLayers,
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  static std::optional<RaycastHit> Linecast(Vector3 from, Vector3 to, int layerMask = kDefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  // A sphere swept along the direction; colliders it overlaps where it starts are not hit.
  // The hit's distance is how far the sphere's centre travelled.
  static std::optional<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction,
                                              float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  // Every collider the ray enters, nearest first, once each.
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                            int layerMask = kDefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  // Colliders touching or inside the sphere.
  static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = kAllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

  // Metres per second squared; (0, -9.81, 0) unless set.
  static Vector3 Gravity();
  static void SetGravity(Vector3 gravity);
};

// Puts a Bullet world in the place of the runtime's headless physics; call once at start-up
// (tests: in the fixture). Colliders and rigidbodies already live join it. Installing twice
// returns the world already there.
PhysicsWorld& InstallPhysics(Runtime& runtime);

// The physics components and their scene-file fields. Calling it again changes nothing.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
