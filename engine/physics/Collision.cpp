/*
 * Answers for a collision or a ray hit are derived from the stored collider at the time of the
 * call, so it must be set and still alive. The rigidbody is searched for each time, so one
 * disabled since the contact is no longer found.
 */
#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

GameObject& Collision::GetGameObject() const { return collider->GetGameObject(); }

Rigidbody* Collision::GetRigidbody() const { return collider->AttachedRigidbody(); }

Transform& Collision::GetTransform() const {
  if (Rigidbody* body = GetRigidbody()) return body->GetTransform();
  return collider->GetTransform();
}

GameObject& RaycastHit::GetGameObject() const { return collider->GetGameObject(); }

Rigidbody* RaycastHit::GetRigidbody() const { return collider->AttachedRigidbody(); }

Transform& RaycastHit::GetTransform() const {
  if (Rigidbody* body = GetRigidbody()) return body->GetTransform();
  return collider->GetTransform();
}

}  // namespace engine
