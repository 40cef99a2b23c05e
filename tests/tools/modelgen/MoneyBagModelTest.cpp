#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/ModelMesh.h"

namespace engine {
namespace {

// The bag takes the place of a unit cube scaled by its marker, so it fills about the same box.
TEST(MoneyBagModelTest, TheBagFillsTheCubeItReplaces) {
  const auto bag = LoadModelMesh(std::filesystem::path(HORROR_GENERATED_MODELS) / "MoneyBag.glb");
  ASSERT_TRUE(bag);
  for (const Vector3& corner : {bag->boundsMin, bag->boundsMax}) {
    EXPECT_NEAR(std::fabs(corner.x), 0.5f, 0.05f);
    EXPECT_NEAR(std::fabs(corner.y), 0.5f, 0.05f);
    EXPECT_NEAR(std::fabs(corner.z), 0.5f, 0.05f);
  }
  for (const MeshVertex& v : bag->vertices) {
    EXPECT_NEAR(v.normal.Magnitude(), 1.f, 1e-4f);
    EXPECT_TRUE(v.uv.x > -1e-4f && v.uv.x < 1.0001f && v.uv.y > -1e-4f && v.uv.y < 1.0001f);
  }
}

// Back faces are culled: a face wound the wrong way, or lit from the wrong side, is a hole.
TEST(MoneyBagModelTest, EveryFaceOfEveryTurnedModelLooksOutAndAgreesWithItsNormals) {
  for (const char* model : {"MoneyBag", "PotionBottle", "Tovi"}) {
    SCOPED_TRACE(model);
    const auto mesh = LoadModelMesh(std::filesystem::path(HORROR_GENERATED_MODELS) / (std::string(model) + ".glb"));
    ASSERT_TRUE(mesh);
    int inward = 0;
    int againstNormals = 0;
    for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
      const MeshVertex& a = mesh->vertices[mesh->indices[i]];
      const MeshVertex& b = mesh->vertices[mesh->indices[i + 1]];
      const MeshVertex& c = mesh->vertices[mesh->indices[i + 2]];
      const Vector3 facing = Vector3::Cross(b.position - a.position, c.position - a.position);
      if (Vector3::Dot(facing, a.normal + b.normal + c.normal) <= 0.f) ++againstNormals;
      // Out from the model's upright axis, or up and down for the top and bottom.
      const Vector3 centre = (a.position + b.position + c.position) * (1.f / 3.f);
      const Vector3 out{centre.x, 0.f, centre.z};
      if (std::fabs(facing.y) < facing.Magnitude() * 0.9f && Vector3::Dot(facing, out) <= 0.f) ++inward;
    }
    EXPECT_EQ(inward, 0);
    EXPECT_EQ(againstNormals, 0);
  }
}

}  // namespace
}  // namespace engine
