#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

namespace {

constexpr int kSlideIterations = 4;
constexpr int kMaxStrides = 64;
constexpr int kRecoveryIterations = 4;
// Landing higher than it started by more than this counts as climbing.
constexpr float kClimbTolerance = 1e-3f;
// The probe under an edge contact starts this far out from the capsule and this far up.
constexpr float kProbeNudge = 0.005f;
constexpr float kProbeRise = 0.05f;

// One Move in progress: where the capsule's centre is and what it has touched.
class Walk {
 public:
  Walk(const detail::WorldImpl& world, const detail::ShapeRecord& self, const CharacterController& controller)
      : center(self.world.center),
        world_(world),
        self_(self),
        tree_(controller.GetTransform()),
        skin_(std::max(controller.skinWidth, 1e-3f)),
        stepOffset_(std::max(controller.stepOffset, 0.f)),
        minGroundUp_(std::cos(std::clamp(controller.slopeLimit, 0.f, 90.f) * kDeg2Rad) - 1e-4f),
        bottom_(self.world.halfSegment + self.world.radius) {}

  // One stride of the motion: step up, slide across, come down.
  void Step(Vector3 motion, bool grounded) {
    const Vector3 across{motion.x, 0.f, motion.z};
    const bool snap = grounded && motion.y <= 0.f;
    const float lift = snap && across.SqrMagnitude() > kEpsilon * kEpsilon ? stepOffset_ : 0.f;
    const Vector3 start = center;
    const CollisionFlags before = flags;
    if (Attempt(across, motion.y, lift, snap) && lift > 0.f) {
      // Stepping up put it on ground too steep to stand on: walk on as if into a wall.
      center = start;
      flags = before;
      Attempt(across, motion.y, 0.f, snap);
    }
  }

  Vector3 center;
  CollisionFlags flags = CollisionFlags::None;

 private:
  std::optional<detail::SweepHit> Sweep(Vector3 direction, float distance) const {
    return world_.SweepCharacter(self_, center, direction, distance + skin_);
  }

  // Goes up to `distance`, stopping a skin short of whatever is in the way.
  std::optional<detail::SweepHit> Travel(Vector3 direction, float distance, float& travelled) {
    auto hit = Sweep(direction, distance);
    travelled = hit ? std::clamp(hit->distance - skin_, 0.f, distance) : distance;
    center += direction * travelled;
    return hit;
  }

  // True when it climbed onto ground it may not stand on, or onto an edge higher than a step.
  bool Attempt(Vector3 across, float vertical, float lift, bool snap) {
    const float startY = center.y;
    const float startGround = startY - bottom_ - skin_;  // the feet float a skin above it
    const float rise = std::max(vertical, 0.f);
    float up = 0.f;
    if (rise + lift > 0.f) {
      auto ceiling = Travel(Vector3::Up(), rise + lift, up);
      if (ceiling && up < rise) flags |= CollisionFlags::Above;
    }
    Slide(across);
    const float down = std::max(up - rise, 0.f) + std::max(-vertical, 0.f);
    const float reach = down + (snap ? stepOffset_ : 0.f);
    if (reach <= 0.f) return false;
    auto ground = Sweep(Vector3::Down(), reach);
    const float gap = ground ? ground->distance - skin_ : reach;
    const bool landed = ground && gap <= down;
    // Within the extra reach it only snaps to ground it could stand on, so stairs down stay walked.
    if (landed || (ground && Walkable(*ground))) {
      center.y -= std::max(gap, 0.f);
      flags |= CollisionFlags::Below;
      // The round bottom can settle on an edge part way up a step too high for it, and the
      // next lift would finish the climb: the edge's height above the feet decides.
      const bool tooHigh = ground->point.y - startGround > stepOffset_ + kClimbTolerance;
      const bool climbed = center.y > startY + kClimbTolerance;
      return landed && (tooHigh || (climbed && !Walkable(*ground)));
    }
    center.y -= down;
    return false;
  }

  void Slide(Vector3 across) {
    const Vector3 wanted = across;
    Vector3 remaining = across;
    for (int i = 0; i < kSlideIterations; ++i) {
      const float length = remaining.Magnitude();
      if (length < kEpsilon) return;
      const Vector3 direction = remaining / length;
      float travelled = 0.f;
      auto hit = Travel(direction, length, travelled);
      if (!hit) return;
      flags |= CollisionFlags::Sides;
      // Sideways, anything is a wall: slopes are climbed by stepping up, not by sliding up them.
      const Vector3 wall = Vector3{hit->normal.x, 0.f, hit->normal.z}.Normalized();
      if (wall.SqrMagnitude() == 0.f) return;
      remaining = direction * (length - travelled);
      remaining -= wall * Vector3::Dot(remaining, wall);
      if (Vector3::Dot(remaining, wanted) <= 0.f) return;  // turned back on itself: a corner
    }
  }

  // A sweep's normal at an edge leans towards the capsule; the surface just past it says more.
  bool Walkable(const detail::SweepHit& hit) const {
    if (Vector3::Dot(hit.normal, Vector3::Up()) >= minGroundUp_) return true;
    const Vector3 outward = Vector3{hit.point.x - center.x, 0.f, hit.point.z - center.z}.Normalized();
    const Vector3 origin = hit.point + outward * kProbeNudge + Vector3::Up() * kProbeRise;
    const detail::QueryFilter solid{Physics::kAllLayers, QueryTriggerInteraction::Ignore, &tree_};
    auto below = world_.Raycast(origin, Vector3::Down(), 2.f * kProbeRise, solid);
    return below && Vector3::Dot(below->normal, Vector3::Up()) >= minGroundUp_;
  }

  const detail::WorldImpl& world_;
  const detail::ShapeRecord& self_;
  const Transform& tree_;
  float skin_ = 0.f;
  float stepOffset_ = 0.f;
  float minGroundUp_ = 0.f;  // cosine of the slope limit
  float bottom_ = 0.f;       // from the centre down to the lowest point of the capsule
};

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

ShapeParams CharacterController::Shape() const {
  ShapeParams params;
  params.kind = ShapeKind::Capsule;
  params.center = center;
  params.radius = CheckedLength(radius, "radius");
  params.height = CheckedLength(height, "height");
  params.upright = true;
  return params;
}

void CharacterController::AppendWorldTriangles(std::vector<Vector3>& /*out*/) const {}

CollisionFlags CharacterController::Move(Vector3 motion) {
  detail::WorldImpl* world = Handle().world;
  detail::ShapeRecord* self = world ? world->Find(Handle()) : nullptr;
  if (!self) {
    Report(*this).Once().Warning("its character controller was moved while switched off; it stays put");
    return CollisionFlags::None;
  }
  velocity_ = {};
  if (!IsFinite(motion)) {
    ReportBadField("Move motion (not a number)", "no move");
    return flags_;
  }
  if (motion.SqrMagnitude() < minMoveDistance * minMoveDistance) return flags_;

  world->SyncNow(*self);
  Transform& transform = GetTransform();
  const Vector3 offset = self->world.center - transform.Position();
  Walk walk(*world, *self, *this);
  const Vector3 start = walk.center;
  // Out of anything that moved into it first, or every sweep would start stuck.
  for (int i = 0; i < kRecoveryIterations; ++i) {
    const Vector3 push = world->Depenetration(*self);
    if (push.SqrMagnitude() < 1e-8f) break;
    walk.center += push * 1.01f;
    transform.SetPosition(walk.center - offset);
    world->SyncNow(*self);
  }
  // Strides no longer than the radius, so each one climbs steps and slopes on its own.
  const float across = Vector3{motion.x, 0.f, motion.z}.Magnitude();
  const int strides =
      std::clamp(static_cast<int>(std::ceil(across / std::max(self->world.radius, 0.05f))), 1, kMaxStrides);
  bool grounded = IsGrounded();
  CollisionFlags touched = CollisionFlags::None;
  for (int i = 0; i < strides; ++i) {
    walk.flags = CollisionFlags::None;
    walk.Step(motion / static_cast<float>(strides), grounded);
    grounded = HasFlag(walk.flags, CollisionFlags::Below);
    touched |= walk.flags;
  }
  transform.SetPosition(walk.center - offset);
  world->SyncNow(*self);
  const float dt = Time::DeltaTime();
  if (dt > 0.f) velocity_ = (walk.center - start) / dt;
  // Sides and Above from any stride; Below only if it ended on the ground.
  flags_ = static_cast<CollisionFlags>(static_cast<uint8_t>(touched) & ~static_cast<uint8_t>(CollisionFlags::Below)) |
           (grounded ? CollisionFlags::Below : CollisionFlags::None);
  return flags_;
}

}  // namespace engine
