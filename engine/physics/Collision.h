#pragma once
// What OnCollisionEnter and OnCollisionExit receive: the other side of a contact between two
// solid colliders of which at least one is on a dynamic Rigidbody.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  Vector3 point;
  Vector3 normal;          // pushes the receiving object away from the other one
  float separation = 0.f;  // negative while they overlap
};

struct Collision {
  Collider* collider = nullptr;        // the other collider; valid until the end of the frame
  Vector3 relativeVelocity;            // the other's velocity minus the receiver's, before the contact was resolved
  std::vector<ContactPoint> contacts;  // empty on exit

  GameObject& GetGameObject() const;
  // Of the other collider's rigidbody when it has one, else of the other collider.
  Transform& GetTransform() const;
  Rigidbody* GetRigidbody() const;
};

}  // namespace engine
