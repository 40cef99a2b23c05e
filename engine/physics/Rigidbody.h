#pragma once
// A body the simulation moves. Dynamic ones (the default) fall, collide and take forces, and
// their transform follows the simulation; kinematic ones follow their transform each fixed step
// and push dynamic ones aside. The colliders on its object and its children make its shape.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsHandle.h"

namespace engine {

enum class ForceMode : uint8_t {
  Force,           // newtons, spread over the next fixed step
  Impulse,         // newton-seconds, at once
  VelocityChange,  // metres per second, at once, whatever the mass
  Acceleration,    // metres per second squared over the next fixed step, whatever the mass
};

class Rigidbody final : public Component {
 public:
  float mass = 1.f;  // kilograms
  float drag = 0.f;  // per second: 1 loses about 63% of the speed in a second
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  bool freezeRotation = false;

  ~Rigidbody() override;
  void OnEnable() override;
  void OnDisable() override;

  // Metres per second. Reads back what was set while the body is not simulated.
  Vector3 Velocity() const;
  void SetVelocity(Vector3 velocity);
  // Does nothing to a kinematic or switched-off body.
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

 private:
  friend class detail::WorldImpl;

  PhysicsHandle handle_;
  Vector3 heldVelocity_;
};

}  // namespace engine
