#pragma once
// An upright capsule moved only by Move: it slides along walls, climbs steps up to stepOffset
// and slopes up to slopeLimit, keeps to the ground going down stairs, and sweeps its whole path
// so it never passes through a wall however fast it goes. Triggers notice it, casts hit it
// (except from inside), and switching it off takes it out of the world.
#include <cstdint>

#include "engine/physics/Collider.h"

namespace engine {

enum class CollisionFlags : uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<uint8_t>(a) & static_cast<uint8_t>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) { return (flags & flag) != CollisionFlags::None; }

class CharacterController final : public Collider {
 public:
  float radius = 0.3f;
  float height = 1.8f;             // end to end
  float stepOffset = 0.35f;        // the highest step it walks up
  float slopeLimit = 45.f;         // degrees; steeper ground is a wall
  float skinWidth = 0.08f;         // the gap it keeps from what it touches
  float minMoveDistance = 0.001f;  // shorter moves are skipped

  // Moves by `motion` (metres, world space), colliding on the way. Gravity is the caller's.
  CollisionFlags Move(Vector3 motion);
  bool IsGrounded() const { return HasFlag(flags_, CollisionFlags::Below); }
  // What touched it during the last Move.
  CollisionFlags GetCollisionFlags() const { return flags_; }
  // How fast the last Move actually went.
  Vector3 Velocity() const { return velocity_; }

  // A moving thing is never walkable geometry, so it adds no triangles.
  void AppendWorldTriangles(std::vector<Vector3>& out) const override;
  ShapeParams Shape() const override;

 private:
  CollisionFlags flags_ = CollisionFlags::None;
  Vector3 velocity_;
};

}  // namespace engine
