#pragma once
// Base of the shapes the physics world knows. A collider takes part while it is live; it is
// static unless a live Rigidbody sits on its object or a parent (then it moves with that body).
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/PhysicsHandle.h"

namespace engine {

class Rigidbody;

enum class ShapeKind : uint8_t { Box, Sphere, Capsule, Mesh };

// A collider's geometry in its transform's space, before scale, with bad values already replaced.
struct ShapeParams {
  ShapeKind kind = ShapeKind::Box;
  Vector3 center;
  Vector3 size = Vector3::One();  // box
  float radius = 0.5f;            // sphere, capsule
  float height = 2.f;             // capsule, end to end
  int direction = 1;              // capsule axis: 0 X, 1 Y, 2 Z
  bool upright = false;           // keeps the world's up whatever the transform's rotation
  const std::vector<Vector3>* vertices = nullptr;
  const std::vector<int>* triangles = nullptr;
  size_t vertexCount = 0;
  size_t triangleCount = 0;

  bool operator==(const ShapeParams&) const = default;
};

class Collider : public Component {
 public:
  bool isTrigger = false;
  Vector3 center;  // in the transform's space

  ~Collider() override;
  void OnEnable() override;
  void OnDisable() override;

  // World-space triangles of the collider's surface (three Vector3 a triangle), for the
  // navigation mesh builder. Front faces wind clockwise seen from outside.
  virtual void AppendWorldTriangles(std::vector<Vector3>& out) const = 0;
  virtual ShapeParams Shape() const = 0;

  // From the transform as it is now, whether or not physics runs.
  Bounds GetBounds() const;
  // The nearest enabled Rigidbody on this object or a parent.
  Rigidbody* AttachedRigidbody() const;

 protected:
  // A field that cannot be used as it is: logged once for this collider.
  void ReportBadField(std::string_view field, std::string_view fallback) const;
  // A length as it is, or (logged) made usable. Read every fixed step, so the good case is inline.
  float CheckedLength(float value, std::string_view field) const {
    return value >= 0.f && value <= std::numeric_limits<float>::max() ? value : FixLength(value, field);
  }
  Vector3 CheckedSize(Vector3 value, std::string_view field) const {
    return {CheckedLength(value.x, field), CheckedLength(value.y, field), CheckedLength(value.z, field)};
  }
  const PhysicsHandle& Handle() const { return handle_; }

 private:
  friend class detail::WorldImpl;

  float FixLength(float value, std::string_view field) const;

  PhysicsHandle handle_;
};

}  // namespace engine
