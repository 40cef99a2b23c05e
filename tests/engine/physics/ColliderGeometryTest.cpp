/*
 * Checks the shape that colliders report about themselves: world bounds, surface triangles and the
 * rigidbody they belong to. One table of shapes, each with its expected bounds and an inner point,
 * serves both the bounds test and the triangle test. The colliders are asked directly after they
 * are made, with no frame in between, so the answers must come from the transforms as they stand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/engine/physics/PhysicsTestSupport.h"

namespace engine::testing {
namespace {

class ColliderGeometryTest : public PhysicsTest {};

struct Shape {
  const char* name;
  std::function<Collider&(GameObject&)> make;
  Vector3 center;   // of the shape in the world, for the outward check
  Bounds expected;  // its world bounds
};

// Every shape is placed, turned or scaled so that a wrong transform shows in its bounds.
std::vector<Shape> Shapes() {
  // Half the diagonal of the 2 by 2 square, which is how far the box reaches along x and z after
  // its 45 degree turn.
  const float s2 = std::sqrt(2.f);
  return {
      {"box turned 45 about Y",
       [](GameObject& o) -> Collider& {
         o.GetTransform().SetPosition({1.f, 2.f, 3.f});
         o.GetTransform().SetEulerAngles({0.f, 45.f, 0.f});
         auto& box = o.AddComponent<BoxCollider>();
         box.size = {2.f, 1.f, 2.f};
         return box;
       },
       {1.f, 2.f, 3.f},
       {{1.f, 2.f, 3.f}, {s2, 0.5f, s2}}},
      {"sphere, scaled unevenly, off centre",
       [](GameObject& o) -> Collider& {
         o.GetTransform().SetLocalScale({1.f, 3.f, 2.f});
         auto& sphere = o.AddComponent<SphereCollider>();
         // The centre is scaled as well, by its own axis: 1 * 3 puts it at y = 3.
         sphere.center = {0.f, 1.f, 0.f};
         return sphere;
       },
       {0.f, 3.f, 0.f},
       {{0.f, 3.f, 0.f}, {1.5f, 1.5f, 1.5f}}},  // the largest axis sets the radius
      {"capsule along X",
       [](GameObject& o) -> Collider& {
         auto& capsule = o.AddComponent<CapsuleCollider>();
         capsule.direction = 0;
         capsule.radius = 0.5f;
         // The whole length with its round ends, so it reaches 1.5 each way along x and only the
         // radius along y and z.
         capsule.height = 3.f;
         return capsule;
       },
       {},
       {{}, {1.5f, 0.5f, 0.5f}}},
      {"mesh under a scaled parent",
       [](GameObject& o) -> Collider& {
         GameObject& parent = GameObject::Create("Parent");
         parent.GetTransform().SetLocalScale({2.f, 2.f, 2.f});
         // Keeps the local values, so the parent's scale of 2 applies to the position and the
         // vertices: the mesh starts at z = 2 and spans 2 along each axis.
         o.GetTransform().SetParent(&parent.GetTransform(), false);
         o.GetTransform().SetLocalPosition({0.f, 0.f, 1.f});
         auto& mesh = o.AddComponent<MeshCollider>();
         // A tetrahedron, faces wound clockwise seen from outside.
         mesh.vertices = {{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, {0.f, 0.f, 1.f}};
         // The inner point given below is the mean of the four corners, (0.5, 0.5, 2.5). The
         // middle of the bounds, (1, 1, 3), lies outside the slanted face and would make that face
         // seem to look inwards.
         mesh.triangles = {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3};
         return mesh;
       },
       {0.5f, 0.5f, 2.5f},
       {{1.f, 1.f, 3.f}, {1.f, 1.f, 1.f}}},
  };
}

TEST_F(ColliderGeometryTest, BoundsFollowPositionTurnAndScale) {
  for (const Shape& shape : Shapes()) {
    SCOPED_TRACE(shape.name);
    const Bounds bounds = shape.make(GameObject::Create(shape.name)).GetBounds();
    EXPECT_EQ(bounds.center, shape.expected.center);
    EXPECT_EQ(bounds.extents, shape.expected.extents);
  }
}

// The navigation mesh builder keeps the faces that look up: a face wound the wrong way would
// turn a floor into a ceiling.
TEST_F(ColliderGeometryTest, SurfaceTrianglesLieOnTheShapeAndFaceOutwards) {
  for (const Shape& shape : Shapes()) {
    SCOPED_TRACE(shape.name);
    const Collider& collider = shape.make(GameObject::Create(shape.name));
    std::vector<Vector3> triangles;
    collider.AppendWorldTriangles(triangles);
    ASSERT_FALSE(triangles.empty());
    ASSERT_EQ(triangles.size() % 3, 0u);
    Bounds grown = collider.GetBounds();
    // The corners lie right on the bounds, so a little slack keeps rounding from putting them
    // outside.
    grown.extents += Vector3::One() * 1e-4f;
    for (size_t i = 0; i < triangles.size(); i += 3) {
      const Vector3 a = triangles[i];
      const Vector3 b = triangles[i + 1];
      const Vector3 c = triangles[i + 2];
      // Clockwise corners give an outward normal here. The tetrahedron's first face, 0 2 1, has
      // edges along +y and +x, whose cross product points to -z, away from the body.
      const Vector3 normal = Vector3::Cross(b - a, c - a);
      // A triangle without area has no direction, and the check below would mean nothing for it.
      ASSERT_GT(normal.SqrMagnitude(), 0.f) << "triangle " << i / 3;
      // Comparing with a single inner point is enough because every shape in the table is convex.
      EXPECT_GT(Vector3::Dot(normal, (a + b + c) / 3.f - shape.center), 0.f) << "triangle " << i / 3;
      for (Vector3 v : {a, b, c}) EXPECT_TRUE(grown.Contains(v)) << v;
    }
  }
}

TEST_F(ColliderGeometryTest, ABoxHasTwelveTrianglesAndACharacterNone) {
  std::vector<Vector3> triangles;
  Box("Box", {}, Vector3::One()).AppendWorldTriangles(triangles);
  EXPECT_EQ(triangles.size(), 36u);
  // Triangles are appended, so the box's would still be here when the character is checked.
  triangles.clear();
  Place("Player", {}).AddComponent<CharacterController>().AppendWorldTriangles(triangles);
  EXPECT_TRUE(triangles.empty());
}

TEST_F(ColliderGeometryTest, TheAttachedRigidbodyIsTheNearestEnabledOneAbove) {
  GameObject& cart = Place("Cart", {});
  Rigidbody& body = cart.AddComponent<Rigidbody>();
  BoxCollider& wheel = Box("Wheel", {}, Vector3::One());
  // The cart is at the same place, but only the hierarchy ties a collider to a body.
  EXPECT_EQ(wheel.AttachedRigidbody(), nullptr);
  wheel.GetTransform().SetParent(&cart.GetTransform());
  EXPECT_EQ(wheel.AttachedRigidbody(), &body);
  // The disabled body is passed over, and there is no other one above the wheel.
  body.SetEnabled(false);
  EXPECT_EQ(wheel.AttachedRigidbody(), nullptr);
}

}  // namespace
}  // namespace engine::testing
