// Casts, overlaps and the character's sweeps. Every query walks Bullet's broadphase itself and
// tests each collider on its own (the parts of a dynamic body too), so filters apply per
// collider and boxes, spheres and capsules get exact answers from Geometry.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine::detail {

namespace {

// Broadphase walk that hands each object whose bounds the ray crosses to `visit`. It settles
// nothing about the real shape, so the exact test is left to the visitor.
template <class Visit>
class RayVisitor final : public btBroadphaseRayCallback {
 public:
  // Bullet's tree walk reads the inverse direction, the signs and the length from the callback, so
  // all three must be filled here. For a ray pointing straight down, the inverse is (large, -1,
  // large) and the signs are (0, 1, 0).
  RayVisitor(const btVector3& from, const btVector3& to, Visit& visit) : visit_(visit) {
    const btVector3 direction = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      // A ray parallel to an axis has a zero component; the large constant stands in for the
      // division by zero.
      m_rayDirectionInverse[i] = direction[i] == 0.f ? BT_LARGE_FLOAT : 1.f / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.f;
    }
    // The direction has unit length, so this dot product is the ray's length: from (0,0,0) to
    // (0,0,5) it is 5, and boxes beyond that are not visited.
    m_lambda_max = direction.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    visit_(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }

 private:
  Visit& visit_;
};

// Keeps the nearest front-face hit among the triangles the mesh's tree offers. Origin, direction
// and triangles are all in mesh space.
struct MeshRay final : btTriangleCallback {
  MeshRay(Vector3 o, Vector3 d, float limit, bool mirrored) : origin(o), direction(d), best(limit), flipped(mirrored) {}
  void processTriangle(btVector3* triangle, int /*part*/, int /*index*/) override {
    const Vector3 a = FromBt(triangle[0]);
    const Vector3 b = FromBt(triangle[1]);
    const Vector3 c = FromBt(triangle[2]);
    auto t = IntersectFrontFace(origin, direction, a, b, c, flipped);
    // Triangles come in no order of distance, so `best` starts as the caller's limit and shrinks
    // with each hit. A hit exactly at the limit still counts.
    if (!t || *t > best) return;
    best = *t;
    normal = Vector3::Cross(b - a, c - a);
    found = true;
  }

  Vector3 origin;
  Vector3 direction;
  float best = 0.f;
  bool flipped = false;
  bool found = false;
  // In mesh space and not normalized; it means something only once `found` is set.
  Vector3 normal;
};

// Keeps a division by a scale of zero finite.
float SafeScale(float s) { return std::abs(s) < 1e-6f ? (s < 0.f ? -1e-6f : 1e-6f) : s; }

// Collects the nearest hit over several colliders. One instance serves a whole sweep, so
// m_closestHitFraction carries over and a later collider can only win by being nearer. `current`
// and `basis` must be set before each collider is tested.
struct SweepResult final : btCollisionWorld::ConvexResultCallback {
  SweepResult(Vector3 d, float length, bool opposing) : direction(d), distance(length), opposingOnly(opposing) {}
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    const btVector3 n = normalInWorldSpace ? result.m_hitNormalLocal : basis * result.m_hitNormalLocal;
    const Vector3 normal = FromBt(n).Normalized();
    // A surface it slides along or moves away from does not stop it.
    if (opposingOnly && Vector3::Dot(normal, direction) > -1e-4f) return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    // The fraction is of the whole sweep: 0.25 of a sweep of 8 is a distance of 2.
    best = SweepHit{result.m_hitFraction * distance, FromBt(result.m_hitPointLocal), normal, current};
    return result.m_hitFraction;
  }

  Vector3 direction;
  float distance = 0.f;
  bool opposingOnly = false;
  // Turns a normal reported in the collider's own space into world space.
  btMatrix3x3 basis;
  const ShapeRecord* current = nullptr;
  std::optional<SweepHit> best;
};

// Calls `touch(part, manifold point, whether the probe is the point's A side)` for each contact.
template <class Touch, class Wanted>
struct ContactResult final : btCollisionWorld::ContactResultCallback {
  ContactResult(const WorldImpl& w, const btCollisionObject* p, Wanted& want, Touch& fn)
      : world(w), probe(p), wanted(want), touch(fn) {}
  // Replaces Bullet's group and mask test, so `wanted` alone decides. The probe may itself be in
  // the world and must not meet itself.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object != probe && wanted(object);
  }
  // Bullet may put the probe on either side of the pair. The other side's child index is what lets
  // PartOf pick the right collider out of a compound.
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int /*partA*/, int indexA,
                           const btCollisionObjectWrapper* b, int /*partB*/, int indexB) override {
    const bool probeIsA = a->getCollisionObject() == probe;
    const btCollisionObjectWrapper* other = probeIsA ? b : a;
    if (ShapeRecord* part = world.PartOf(other->getCollisionObject(), probeIsA ? indexB : indexA))
      touch(*part, point, probeIsA);
    return 0.f;
  }

  const WorldImpl& world;
  const btCollisionObject* probe;
  Wanted& wanted;
  Touch& touch;
};

// `wanted` and `touch` are held by reference in the result, which is fine because contactTest
// finishes before they go out of scope.
template <class Touch, class Wanted>
void ContactTest(btCollisionWorld& world, const WorldImpl& impl, btCollisionObject& probe, Wanted wanted, Touch touch) {
  ContactResult<Touch, Wanted> result(impl, &probe, wanted, touch);
  world.contactTest(&probe, result);
}

}  // namespace

// The tag tells what the user pointer points to, so it has to be checked before the cast. A
// dynamic body yields each of its child colliders; an object with neither tag yields nothing.
template <class Visit>
void WorldImpl::ForEachPart(const btCollisionObject* object, Visit visit) const {
  if (object->getUserIndex() == kShapeTag) {
    visit(*static_cast<const ShapeRecord*>(object->getUserPointer()));
  } else if (object->getUserIndex() == kBodyTag) {
    for (const ShapeRecord* child : static_cast<const BodyRecord*>(object->getUserPointer())->children) visit(*child);
  }
}

bool WorldImpl::Accepts(const ShapeRecord& record, const QueryFilter& filter) const {
  if (!record.shape) return false;
  if (record.IsTrigger() && filter.triggers == QueryTriggerInteraction::Ignore) return false;
  // The mask keeps the shift below 32. Layer 3 tests bit 3, so a layerMask of 8 accepts it and a
  // layerMask of 4 does not.
  const auto layer = static_cast<uint32_t>(record.collider->GetGameObject().Layer()) & 31u;
  if (((static_cast<uint32_t>(filter.layerMask) >> layer) & 1u) == 0) return false;
  return !filter.excludeTree || !record.collider->GetTransform().IsChildOf(*filter.excludeTree);
}

// The filter runs per collider, not per Bullet object, since children of one body can differ in
// layer or trigger state. Visits follow the tree, not the distance, so callers must pick or sort
// the nearest themselves.
template <class Visit>
void WorldImpl::ForEachRayPart(Vector3 from, Vector3 to, Vector3 halfExtents, const QueryFilter& filter,
                               Visit visit) const {
  auto perObject = [&](const btCollisionObject* object) {
    ForEachPart(object, [&](const ShapeRecord& part) {
      if (Accepts(part, filter)) visit(part);
    });
  };
  RayVisitor<decltype(perObject)> visitor(ToBt(from), ToBt(to), perObject);
  broadphase_->rayTest(ToBt(from), ToBt(to), visitor, ToBt(-halfExtents), ToBt(halfExtents));
}

std::optional<RayEntry> WorldImpl::IntersectRay(const ShapeRecord& record, Vector3 origin, Vector3 direction,
                                                float maxDistance) const {
  const WorldShape& shape = record.world;
  if (shape.kind != ShapeKind::Mesh) return IntersectPrimitive(shape, origin, direction, maxDistance);
  if (!record.mesh) return std::nullopt;
  // In the mesh's own space a point of the ray keeps its distance along it: the map is affine.
  const Vector3 scale{SafeScale(shape.scale.x), SafeScale(shape.scale.y), SafeScale(shape.scale.z)};
  const Quaternion toLocal = Quaternion::Inverse(shape.rotation);
  auto local = [&](Vector3 v) {
    const Vector3 turned = toLocal * v;
    return Vector3{turned.x / scale.x, turned.y / scale.y, turned.z / scale.z};
  };
  const Vector3 from = local(origin - shape.center);
  // Deliberately not normalized. With a scale of 2, direction (1,0,0) becomes (0.5,0,0), and a hit
  // 6 units away in the world lies at 3 = 0.5 * 6 in the mesh, so the parameter is still 6.
  const Vector3 along = local(direction);
  // An odd number of negative scales mirrors the mesh and reverses its winding: (-1,1,1) is
  // flipped, (-1,-1,1) is not.
  MeshRay ray(from, along, maxDistance, scale.x * scale.y * scale.z < 0.f);
  record.mesh->tree->performRaycast(&ray, ToBt(from), ToBt(from + along * maxDistance));
  if (!ray.found) return std::nullopt;
  // Normals take the inverse scale, where points take the scale itself; otherwise they would tilt
  // off the surface under uneven scaling.
  Vector3 normal = shape.rotation * Vector3{ray.normal.x / scale.x, ray.normal.y / scale.y, ray.normal.z / scale.z};
  if (ray.flipped) normal = -normal;
  return RayEntry{ray.best, normal.Normalized()};
}

namespace {
RaycastHit ToHit(const ShapeRecord& record, Vector3 origin, Vector3 direction, const RayEntry& entry) {
  return {origin + direction * entry.distance, entry.normal, entry.distance, record.collider};
}
}  // namespace

std::optional<RaycastHit> WorldImpl::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                             const QueryFilter& filter) const {
  std::optional<RaycastHit> best;
  ForEachRayPart(origin, origin + direction * maxDistance, {}, filter, [&](const ShapeRecord& part) {
    // The best distance so far becomes the limit for the next collider. After a hit at 9, the next
    // is tested only up to 9; if it hits at 4, the limit drops to 4. On a tie the first one
    // visited stays.
    const float limit = best ? best->distance : maxDistance;
    if (auto entry = IntersectRay(part, origin, direction, limit); entry && (!best || entry->distance < best->distance))
      best = ToHit(part, origin, direction, *entry);
  });
  return best;
}

std::vector<RaycastHit> WorldImpl::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                              const QueryFilter& filter) const {
  std::vector<RaycastHit> hits;
  ForEachRayPart(origin, origin + direction * maxDistance, {}, filter, [&](const ShapeRecord& part) {
    if (auto entry = IntersectRay(part, origin, direction, maxDistance))
      hits.push_back(ToHit(part, origin, direction, *entry));
  });
  // Stable, so hits at equal distance keep the order in which they were visited.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

// Moves the shape without turning it and returns the nearest hit. Colliders in `skip` are ignored
// altogether, and `opposingOnly` also drops surfaces that do not face the motion.
std::optional<SweepHit> WorldImpl::Sweep(const btConvexShape& shape, Vector3 from, Vector3 direction, float distance,
                                         const QueryFilter& filter, const std::vector<const ShapeRecord*>& skip,
                                         bool opposingOnly) const {
  const Vector3 to = from + direction * distance;
  const btTransform start(btQuaternion::getIdentity(), ToBt(from));
  const btTransform end(btQuaternion::getIdentity(), ToBt(to));
  btVector3 lo;
  btVector3 hi;
  shape.getAabb(btTransform::getIdentity(), lo, hi);
  SweepResult result(direction, distance, opposingOnly);
  // Only the upper corner is passed on and ForEachRayPart mirrors it, so the shape's bounds must
  // be symmetric about its origin.
  ForEachRayPart(from, to, FromBt(hi), filter, [&](const ShapeRecord& part) {
    if (std::find(skip.begin(), skip.end(), &part) != skip.end()) return;
    btCollisionObject* object = part.object.get();
    btTransform place = part.object ? part.object->getWorldTransform() : btTransform::getIdentity();
    // A child is placed through its body: with an unrotated body at (10,0,0) and a child offset of
    // (0,1,0), it is tested at (10,1,0).
    if (part.role == Role::Child) {
      object = part.body->body.get();
      place = object->getWorldTransform() * part.body->compound->getChildTransform(part.childIndex);
    }
    result.current = &part;
    result.basis = place.getBasis();
    btCollisionWorld::objectQuerySingle(&shape, start, end, object, part.shape.get(), place, result, 0.f);
  });
  return result.best;
}

// Uses a temporary sphere that is never added to the world. A collider can produce several contact
// points, hence the search for duplicates, and Bullet also reports points still slightly apart,
// hence the distance check.
std::vector<const ShapeRecord*> WorldImpl::Overlapping(Vector3 center, float radius, const QueryFilter& filter) const {
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  std::vector<const ShapeRecord*> found;
  ContactTest(
      *world_, *this, probe, [](const btCollisionObject*) { return true; },
      [&](const ShapeRecord& part, const btManifoldPoint& point, bool) {
        if (point.getDistance() <= 0.f && Accepts(part, filter) &&
            std::find(found.begin(), found.end(), &part) == found.end())
          found.push_back(&part);
      });
  return found;
}

std::vector<Collider*> WorldImpl::OverlapSphere(Vector3 center, float radius, const QueryFilter& filter) const {
  std::vector<Collider*> colliders;
  for (const ShapeRecord* part : Overlapping(center, radius, filter)) colliders.push_back(part->collider);
  return colliders;
}

std::optional<RaycastHit> WorldImpl::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                                const QueryFilter& filter) const {
  const btSphereShape sphere(radius);
  // Colliders the sphere already touches at the start are skipped, so the cast reports only what
  // it meets on the way.
  auto hit = Sweep(sphere, origin, direction, maxDistance, filter, Overlapping(origin, radius, filter), false);
  if (!hit) return std::nullopt;
  return RaycastHit{hit->point, hit->normal, hit->distance, hit->part->collider};
}

std::optional<SweepHit> WorldImpl::SweepCharacter(const ShapeRecord& self, Vector3 from, Vector3 direction,
                                                  float distance) const {
  if (!self.shape) return std::nullopt;
  const QueryFilter solid{Physics::kAllLayers, QueryTriggerInteraction::Ignore, &self.collider->GetTransform()};
  // The cast requires the character's shape to be convex. Only opposing surfaces count, so a
  // capsule resting on a floor, its normal at right angles to a level move, is not stopped by it.
  return Sweep(static_cast<const btConvexShape&>(*self.shape), from, direction, distance, solid, {}, true);
}

// Contact distance is negative in an overlap. Starting from 0 leaves out mere touching; of points
// at -0.02 and -0.05 the second wins and gives a push of length 0.05. Other overlaps are not
// combined into the result.
Vector3 WorldImpl::Depenetration(const ShapeRecord& self) const {
  if (!self.object) return {};
  const Transform& own = self.collider->GetTransform();
  Vector3 push;
  float deepest = 0.f;
  // The first filter spares triggers with their own object the contact test. Children of a dynamic
  // body get past it, so the callback checks each part again.
  ContactTest(
      *world_, *this, *self.object,
      [](const btCollisionObject* object) {
        return !(object->getUserIndex() == kShapeTag &&
                 static_cast<const ShapeRecord*>(object->getUserPointer())->IsTrigger());
      },
      [&](const ShapeRecord& part, const btManifoldPoint& point, bool selfIsA) {
        if (part.IsTrigger() || part.collider->GetTransform().IsChildOf(own) || point.getDistance() >= deepest) return;
        deepest = point.getDistance();
        // Bullet's normal points from B to A.
        push = FromBt(selfIsA ? point.m_normalWorldOnB : -point.m_normalWorldOnB) * -deepest;
      });
  return push;
}

}  // namespace engine::detail
