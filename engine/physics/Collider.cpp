/*
 * Ties a collider's life to the simulation and answers questions from its transform. Enabling
 * joins the current world, if it has a simulation; disabling and destruction go through the world
 * kept in the handle, so a collider leaves the world it joined whichever one is current.
 */
#include "engine/physics/Collider.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Geometry.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

Collider::~Collider() {
  // Normally gone already through OnDisable; this only keeps the world from pointing here.
  if (handle_.world) handle_.world->RemoveCollider(*this, false);
}

void Collider::OnEnable() {
  if (detail::WorldImpl* world = PhysicsWorld::Current().Simulation()) world->AddCollider(*this);
}

void Collider::OnDisable() {
  if (handle_.world) handle_.world->RemoveCollider(*this, true);
}

Bounds Collider::GetBounds() const {
  return detail::BoundsOf(detail::MakeWorldShape(Shape(), detail::WorldPose(GetTransform())));
}

// A disabled Rigidbody does not end the search: the walk goes on to the parents, and null means
// the collider is static.
Rigidbody* Collider::AttachedRigidbody() const {
  for (const Transform* t = &GetTransform(); t; t = t->Parent())
    for (Rigidbody* rigidbody : t->GetGameObject().GetComponents<Rigidbody>())
      if (rigidbody->Enabled()) return rigidbody;
  return nullptr;
}

void Collider::ReportBadField(std::string_view field, std::string_view fallback) const {
  Report(*this).Once().Warning("has a bad {}; physics uses {}", field, fallback);
}

// Reached only for what CheckedLength turned down: NaN becomes 0, -2 becomes 2, and infinity
// becomes 1e6.
float Collider::FixLength(float value, std::string_view field) const {
  if (std::isnan(value)) {
    ReportBadField(fmt::format("{} (not a number)", field), "0");
    return 0.f;
  }
  if (value < 0.f) ReportBadField(fmt::format("{} (negative)", field), "its size");
  // An endless length would make endless bounds: keep it huge but finite.
  return std::min(std::abs(value), 1e6f);
}

}  // namespace engine
