/*
 * Writes small glTF models into temporary folders and looks them up by name through
 * RenderAssets::FindMesh. The fixture points the process-wide RenderAssets at a content folder and
 * a generated one, and points it back when the test ends. Each model is a fan with its own
 * triangle count, so the number of indices tells which file was loaded. The tests cover sharing,
 * folder order, refused names and failed loads.
 */
#include "engine/render/RenderAssets.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/ContentFolder.h"
#include "engine/render/MeshData.h"
#include "engine/render/PrimitiveMesh.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tools/modelgen/GltfWriter.h"

namespace engine {
namespace {

using testing::TempFolder;
using testing::WriteFile;

// A fan of `triangles` triangles, so that each model written here can be told apart.
std::string Fan(size_t triangles) {
  // Position 0 is the hub; the loop below adds triangles + 1 rim points, as a fan needs one more
  // than it has triangles.
  modelgen::GltfMesh fan{.name = "Fan", .positions = {{0, 0, 0}}};
  for (size_t i = 0; i <= triangles; ++i) fan.positions.push_back({static_cast<float>(i), 1, 0});
  // Fan(2) gives 0,1,2 and 0,2,3: six indices over four positions, the highest being triangles +
  // 1.
  for (uint32_t i = 1; i <= triangles; ++i) fan.indices.insert(fan.indices.end(), {0, i, i + 1});
  return modelgen::GlbBytes(modelgen::BuildGltf(fan));
}

// Content in one temporary folder, generated content in another.
class FindMeshTest : public ::testing::Test {
 protected:
  FindMeshTest() {
    std::filesystem::create_directories(content_ / "models");
    std::filesystem::create_directories(generated_ / "models");
    RenderAssets::SetContentFolder(content_.Path(), {generated_.Path()});
  }
  // This body runs before the TempFolder members are destroyed, so RenderAssets no longer points
  // at them when they go.
  ~FindMeshTest() override { RenderAssets::SetContentFolder(ContentFolderFromEnvironment()); }

  TempFolder content_;
  TempFolder generated_;
};

TEST_F(FindMeshTest, PrimitivesAndModelsOfEitherFolderAreSharedByName) {
  WriteFile(generated_ / "models/Sack.glb", Fan(3));
  WriteFile(content_ / "models/Crate.glb", Fan(1));
  const auto sack = RenderAssets::FindMesh("Sack");
  ASSERT_TRUE(sack);
  EXPECT_EQ(sack->indices.size(), 9u);
  // Compares the handles, not the contents, so a second load of the same file would fail here.
  EXPECT_EQ(RenderAssets::FindMesh("Sack"), sack) << "one shared mesh per name";
  ASSERT_TRUE(RenderAssets::FindMesh("Crate"));
  EXPECT_EQ(RenderAssets::FindMesh("Crate")->indices.size(), 3u);
  EXPECT_EQ(RenderAssets::FindMesh("Cube")->indices, BuildPrimitiveMesh(PrimitiveType::Cube).indices);
}

TEST_F(FindMeshTest, TheContentFolderComesBeforeTheGeneratedOne) {
  WriteFile(generated_ / "models/Sack.glb", Fan(3));
  WriteFile(content_ / "models/Sack.gltf", Fan(2));  // a binary file under the text name still loads
  ASSERT_TRUE(RenderAssets::FindMesh("Sack"));
  // Six indices mean Fan(2) from the content folder; the generated Fan(3) would give nine.
  EXPECT_EQ(RenderAssets::FindMesh("Sack")->indices.size(), 6u);
}

TEST_F(FindMeshTest, NamesThatAreReallyPathsAreRefused) {
  // The file really exists one level above models, so a null result comes from refusing the name
  // and not from a failed search.
  WriteFile(content_ / "Outside.glb", Fan(1));
  const std::string absolute = (content_ / "Outside").string();
  for (const std::string& name : {std::string("../Outside"), std::string("sub/../../Outside"), absolute}) {
    SCOPED_TRACE(name);
    testing::LogCapture log;
    EXPECT_FALSE(RenderAssets::FindMesh(name));
    EXPECT_EQ(log.Count("is not a mesh name"), 1);
  }
}

TEST_F(FindMeshTest, AMissingOrBrokenModelIsNullAndLoggedOnce) {
  // The text opens with the four letters that mark a binary glTF file, so a look at the start
  // alone would take it for a model.
  WriteFile(content_ / "models/Broken.glb", "glTF but nothing more");
  testing::LogCapture log;
  // Three calls but one log line per name: the failure has to be remembered, not just the meshes
  // that loaded.
  for (int call = 0; call < 3; ++call) {
    EXPECT_FALSE(RenderAssets::FindMesh("Nowhere"));
    EXPECT_FALSE(RenderAssets::FindMesh("Broken"));
  }
  EXPECT_EQ(log.Count("Nowhere"), 1);
  EXPECT_EQ(log.Count("Broken"), 1);
}

}  // namespace
}  // namespace engine
