/*
 * Checks the raw geometry that BuildPrimitiveMesh returns: bounds and index range first, then
 * winding and normals, then the fixed facing of the two flat shapes. The first two tests walk the
 * same kPrimitives table, so a row added there is covered by both, and SCOPED_TRACE names the row
 * that failed. The tests share nothing but that constant table and can run in any order.
 */
#include "engine/render/PrimitiveMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

struct PrimitiveCase {
  PrimitiveType type;
  const char* name;
  Vector3 boundsMin;
  Vector3 boundsMax;
  bool closed;  // every normal points away from the middle
};

const std::vector<PrimitiveCase> kPrimitives = {
    {PrimitiveType::Cube, "Cube", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
    {PrimitiveType::Sphere, "Sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
    {PrimitiveType::Cylinder, "Cylinder", {-0.5f, -1.f, -0.5f}, {0.5f, 1.f, 0.5f}, true},
    {PrimitiveType::Capsule, "Capsule", {-0.5f, -1.f, -0.5f}, {0.5f, 1.f, 0.5f}, true},
    {PrimitiveType::Plane, "Plane", {-5.f, 0.f, -5.f}, {5.f, 0.f, 5.f}, false},
    {PrimitiveType::Quad, "Quad", {-0.5f, -0.5f, 0.f}, {0.5f, 0.5f, 0.f}, false},
};

// Bounds are compared loosely: round shapes reach their extremes only at sample points.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.02f);
  EXPECT_NEAR(actual.y, expected.y, 0.02f);
  EXPECT_NEAR(actual.z, expected.z, 0.02f);
}

TEST(PrimitiveMeshTest, EachPrimitiveHasItsSizeAndIndicesInRange) {
  for (const PrimitiveCase& c : kPrimitives) {
    SCOPED_TRACE(c.name);
    const MeshData mesh = BuildPrimitiveMesh(c.type);
    ASSERT_FALSE(mesh.indices.empty());
    // The winding test steps by three and reads up to i + 2, so it relies on whole triangles.
    EXPECT_EQ(mesh.indices.size() % 3, 0u);
    // An index equal to the vertex count is already out of range; ASSERT ends the test at the
    // first one.
    for (uint32_t index : mesh.indices) ASSERT_LT(index, mesh.vertices.size());
    ExpectNear(mesh.boundsMin, c.boundsMin);
    ExpectNear(mesh.boundsMax, c.boundsMax);
  }
}

// Back faces are culled, so a triangle wound the wrong way is a hole in the wall.
TEST(PrimitiveMeshTest, TrianglesWindClockwiseSeenFromTheSideTheirNormalsFace) {
  for (const PrimitiveCase& c : kPrimitives) {
    SCOPED_TRACE(c.name);
    const MeshData mesh = BuildPrimitiveMesh(c.type);
    int wrong = 0;
    int outward = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const MeshVertex& a = mesh.vertices[mesh.indices[i]];
      const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
      const MeshVertex& d = mesh.vertices[mesh.indices[i + 2]];
      // For corners (0,0,0), (0,1,0), (1,0,0) this is (0,1,0) x (1,0,0) = (0,0,-1), the side from
      // which they run clockwise when +Z points away from the viewer.
      const Vector3 facing = Vector3::Cross(b.position - a.position, d.position - a.position);
      if (facing.Magnitude() < 1e-6f) continue;  // a pole's sliver
      // Summing the three normals evens out the tilt of smooth shading; a sum at right angles to
      // the face counts as wrong too.
      if (Vector3::Dot(facing, a.normal + b.normal + d.normal) <= 0.f) ++wrong;
      const Vector3 centre = (a.position + b.position + d.position) * (1.f / 3.f);
      // Counts faces that look inward: the closed shapes are centred on the origin, so a face's
      // centre doubles as its outward direction.
      if (Vector3::Dot(centre, facing) < 0.f) ++outward;
    }
    EXPECT_EQ(wrong, 0);
    if (c.closed) EXPECT_EQ(outward, 0) << "every face of a solid looks outward";
    for (const MeshVertex& v : mesh.vertices) EXPECT_NEAR(v.normal.Magnitude(), 1.f, 1e-4f);
  }
}

TEST(PrimitiveMeshTest, TheQuadFacesBackAndThePlaneUp) {
  for (const MeshVertex& v : BuildPrimitiveMesh(PrimitiveType::Quad).vertices) EXPECT_EQ(v.normal, Vector3::Back());
  for (const MeshVertex& v : BuildPrimitiveMesh(PrimitiveType::Plane).vertices) EXPECT_EQ(v.normal, Vector3::Up());
}

}  // namespace
}  // namespace engine
