#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/PhysicsTestSupport.h"

namespace engine::testing {
namespace {

constexpr float kSkin = 0.08f;  // the controller's default gap: its feet rest this far up

// A player-sized controller (feet at its transform's position) on a floor whose top is y = 0.
class CharacterTest : public PhysicsTest {
 protected:
  CharacterTest()
      : player_(Place("Player", {0.f, kSkin, 0.f})), controller_(player_.AddComponent<CharacterController>()) {
    controller_.center = {0.f, 0.9f, 0.f};
    Floor();
    Frames(1);
  }

  // As the game walks it: gravity builds up in the air; on the ground a small push keeps it there.
  // Returns how many frames ended on the ground.
  int Walk(Vector3 direction, float seconds, float speed = 3.f) {
    int grounded = 0;
    const int frames = static_cast<int>(std::lround(seconds / kStep));
    for (int i = 0; i < frames; ++i) {
      fall_ = controller_.IsGrounded() ? -1.f : fall_ - 9.81f * kStep;
      controller_.Move(direction.Normalized() * (speed * kStep) + Vector3{0.f, fall_ * kStep, 0.f});
      grounded += controller_.IsGrounded() ? 1 : 0;
      Frames(1);
    }
    return grounded;
  }
  Vector3 Feet() const { return player_.GetTransform().Position(); }

  // A sloping surface from the floor at z = 2 rising along +z, as a mesh (its top face only).
  static void Ramp(float degrees, float length = 6.f) {
    const float rise = length * std::tan(degrees * kDeg2Rad);
    auto& mesh = Place("Ramp", {}).AddComponent<MeshCollider>();
    mesh.vertices = {{-2.f, 0.f, 2.f}, {-2.f, rise, 2.f + length}, {2.f, rise, 2.f + length}, {2.f, 0.f, 2.f}};
    mesh.triangles = {0, 1, 2, 0, 2, 3};
  }
  // Steps of 0.2 m rise and 0.3 m tread from z = 2, up to a landing at y = 1.
  static void Staircase() {
    for (int i = 0; i < 5; ++i) {
      const float top = 0.2f * static_cast<float>(i + 1);
      const float depth = i == 4 ? 3.f : 0.3f;
      Box("Step", {0.f, top * 0.5f, 2.f + 0.3f * static_cast<float>(i) + depth * 0.5f}, {4.f, top, depth});
    }
  }

  GameObject& player_;
  CharacterController& controller_;
  float fall_ = 0.f;
};

TEST_F(CharacterTest, WalksOnFlatGroundAndStaysOnIt) {
  EXPECT_EQ(Walk(Vector3::Forward(), 1.f), 60);
  EXPECT_NEAR(Feet().z, 3.f, 0.06f);
  EXPECT_NEAR(Feet().y, kSkin, 0.01f);
  EXPECT_TRUE(controller_.IsGrounded());
  EXPECT_EQ(controller_.GetCollisionFlags(), CollisionFlags::Below);
  EXPECT_NEAR(controller_.Velocity().z, 3.f, 1e-3f);
}

TEST_F(CharacterTest, ClimbsStairsOfFifthMetreStepsAndWalksBackDownOnTheGround) {
  Staircase();
  Frames(1);
  Walk(Vector3::Forward(), 1.6f);
  EXPECT_GT(Feet().z, 4.f);
  EXPECT_NEAR(Feet().y, 1.f + kSkin, 0.02f);

  EXPECT_EQ(Walk(Vector3::Back(), 2.f), 120);  // never once in the air
  EXPECT_LT(Feet().z, 0.f);
  EXPECT_NEAR(Feet().y, kSkin, 0.02f);
}

TEST_F(CharacterTest, WalksUpARampWithinItsSlopeLimit) {
  Ramp(30.f);
  Frames(1);
  Walk(Vector3::Forward(), 1.5f);
  const Vector3 feet = Feet();
  EXPECT_NEAR(feet.z, 4.5f, 0.3f);
  // Its round bottom rests on the slope a skin higher, so the feet are above the surface by
  // r / cos(30) - r + skin.
  const float above = 0.3f / std::cos(30.f * kDeg2Rad) - 0.3f + kSkin;
  EXPECT_NEAR(feet.y, (feet.z - 2.f) * std::tan(30.f * kDeg2Rad) + above, 0.02f);
  EXPECT_TRUE(controller_.IsGrounded());
}

TEST_F(CharacterTest, RefusesTooSteepARampAndTooHighAStep) {
  struct Case {
    const char* what;
    void (*build)();
    float furthest;  // where its feet stop: against the slope a little way up, or a radius short of the face
  };
  const Case cases[] = {
      {"60 degree ramp", [] { Ramp(60.f); }, 1.85f},
      {"0.6 m step",
       [] {
         Box("Ledge", {0.f, 0.3f, 4.f}, {4.f, 0.6f, 4.f});
       },
       2.f - 0.3f + 0.01f},  // face at z = 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    player_.GetTransform().SetPosition({0.f, kSkin, 0.f});
    c.build();
    Frames(1);
    Walk(Vector3::Forward(), 2.f);
    EXPECT_LT(Feet().z, c.furthest);
    EXPECT_NEAR(Feet().y, kSkin, 0.01f);
    EXPECT_TRUE(HasFlag(controller_.GetCollisionFlags(), CollisionFlags::Sides));
    Destroy(*GameObject::Find(c.what[0] == '6' ? "Ramp" : "Ledge"));
    Frames(1);
  }
}

TEST_F(CharacterTest, SlidesAlongAWallItWalksIntoAtAnAngle) {
  Box("Wall", {1.1f, 1.f, 5.f}, {0.2f, 2.f, 20.f});  // its face at x = 1
  Frames(1);
  Walk({1.f, 0.f, 1.f}, 2.f);
  const Vector3 feet = Feet();
  EXPECT_LT(feet.x, 1.f - 0.3f);
  EXPECT_GT(feet.x, 1.f - 0.3f - kSkin - 0.02f);  // pressed against it
  EXPECT_GT(feet.z, 4.f);                         // and on along it
  EXPECT_TRUE(HasFlag(controller_.GetCollisionFlags(), CollisionFlags::Sides));
}

TEST_F(CharacterTest, NeverPassesThroughAWallHoweverFastItGoes) {
  Box("Wall", {0.f, 1.f, 5.f}, {4.f, 2.f, 0.1f});
  Frames(1);
  const CollisionFlags flags = controller_.Move({0.f, 0.f, 100.f});
  EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
  EXPECT_LT(Feet().z, 5.f - 0.05f - 0.3f);
  for (int i = 0; i < 30; ++i) {
    controller_.Move({0.f, -0.01f, 1.f});  // 60 m/s, frame after frame
    Frames(1);
  }
  EXPECT_LT(Feet().z, 5.f - 0.05f - 0.3f);
}

TEST_F(CharacterTest, AJumpIntoACeilingStopsThere) {
  Box("Ceiling", {0.f, 2.5f, 0.f}, {4.f, 0.2f, 4.f});  // its underside at y = 2.4
  Frames(1);
  const CollisionFlags flags = controller_.Move({0.f, 2.f, 0.f});
  EXPECT_TRUE(HasFlag(flags, CollisionFlags::Above));
  EXPECT_NEAR(Feet().y + 1.8f, 2.4f - kSkin, 0.02f);
  EXPECT_FALSE(controller_.IsGrounded());
}

TEST_F(CharacterTest, IsPushedOutOfWhatMovesIntoIt) {
  Walk(Vector3::Forward(), 0.1f);
  BoxCollider& crate = Box("Crate", {0.f, 0.5f, Feet().z + 0.5f}, Vector3::One());  // reaches 0.2 into the capsule
  Frames(1);
  controller_.Move({0.f, -0.01f, 0.f});
  EXPECT_LT(Feet().z + 0.3f, crate.GetTransform().Position().z - 0.5f + 1e-3f);
}

TEST_F(CharacterTest, SwitchedOffItLeavesTheWorld) {
  Walk(Vector3::Forward(), 0.1f);
  const Vector3 head = Feet() + Vector3{0.f, 1.5f, -5.f};
  EXPECT_EQ(Physics::Raycast(head, Vector3::Forward())->collider, &controller_);
  // A ray from inside its own capsule (a camera in its head) passes out of it.
  EXPECT_FALSE(Physics::Raycast(Feet() + Vector3{0.f, 1.6f, 0.f}, Vector3::Forward()));

  controller_.SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(head, Vector3::Forward()));
  controller_.SetEnabled(true);
  EXPECT_EQ(Physics::Raycast(head, Vector3::Forward())->collider, &controller_);
}

}  // namespace
}  // namespace engine::testing
