/*
 * Checks how LoadModelMesh turns glTF models into engine meshes: X is mirrored, the winding is
 * swapped to match and the texture's v is flipped. The tests build small models with the modelgen
 * writer, save them as text or binary in a temporary folder and compare what is loaded back. A
 * file that cannot be drawn must give no mesh and exactly one error line, and an external buffer
 * is accepted only from beside the model.
 */
#include "engine/render/ModelMesh.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tools/modelgen/GltfWriter.h"

namespace engine {
namespace {

using testing::TempFolder;
using testing::WriteFile;

// Two triangles in glTF's terms (right-handed, counter-clockwise), facing +Z: a unit square
// standing on the origin, with a texture corner at each of its corners.
modelgen::GltfMesh Square() {
  // The two triangles share the diagonal from corner 0 to corner 2. Texture v is 1 along the
  // bottom edge and 0 along the top, so a loader that forgot to flip it would swap the two.
  return {.name = "Square",
          .positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
          .normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}},
          .texCoords = {{0, 1}, {1, 1}, {1, 0}, {0, 0}},
          .indices = {0, 1, 2, 0, 2, 3}};
}

// The face of each triangle as the engine winds it: clockwise seen from the front.
std::vector<Vector3> Faces(const MeshData& mesh) {
  std::vector<Vector3> faces;
  // The bound i + 2 keeps the loop to whole triples, and an empty index list gives no faces.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vector3 a = mesh.vertices[mesh.indices[i]].position;
    const Vector3 b = mesh.vertices[mesh.indices[i + 1]].position;
    const Vector3 c = mesh.vertices[mesh.indices[i + 2]].position;
    // For the loaded square's first triangle (0, 2, 1) the edges are (-1, 1, 0) and (-1, 0, 0),
    // whose cross product is (0, 0, 1), towards the viewer. Swapping b and c would turn the sign
    // round.
    faces.push_back(Vector3::Cross(b - a, c - a).Normalized());
  }
  return faces;
}

class ModelMeshTest : public ::testing::Test {
 protected:
  // The name may hold a subfolder, as "models/outside.gltf" does; that test creates the folder
  // first.
  std::filesystem::path WriteGltf(const std::string& name, const modelgen::GltfFile& file) {
    return WriteFile(folder_ / name, modelgen::GltfText(file));
  }
  std::filesystem::path WriteGlb(const std::string& name, const modelgen::GltfFile& file) {
    return WriteFile(folder_ / name, modelgen::GlbBytes(file));
  }

  TempFolder folder_;
};

TEST_F(ModelMeshTest, EmbeddedAndBinaryFilesTurnIntoTheEnginesSpace) {
  const modelgen::GltfFile square = modelgen::BuildGltf(Square());
  // Both files are written before the loop starts, from the same model, so one set of expectations
  // holds for the text and the binary form.
  for (const auto& file : {WriteGltf("square.gltf", square), WriteGlb("square.glb", square)}) {
    SCOPED_TRACE(file.filename().string());
    const auto mesh = LoadModelMesh(file);
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->vertices.size(), 4u);
    // X mirrored, so the square stands left of the origin and still faces the viewer at +Z.
    EXPECT_EQ(mesh->vertices[1].position, (Vector3{-1, 0, 0}));
    EXPECT_EQ(mesh->vertices[2].position, (Vector3{-1, 1, 0}));
    EXPECT_EQ(mesh->boundsMin, (Vector3{-1, 0, 0}));
    EXPECT_EQ(mesh->boundsMax, (Vector3{0, 1, 0}));
    for (const MeshVertex& v : mesh->vertices) EXPECT_EQ(v.normal, Vector3::Forward());
    for (const Vector3& face : Faces(*mesh)) EXPECT_EQ(face, Vector3::Forward()) << "clockwise from the front";
    // The last two indices of each triangle trade places: (0, 1, 2) becomes (0, 2, 1) and (0, 2,
    // 3) becomes (0, 3, 2). With X mirrored and the order kept, the faces would point to -Z while
    // the vertex normals point to +Z.
    EXPECT_EQ(mesh->indices, (std::vector<uint32_t>{0, 2, 1, 0, 3, 2}));
    // glTF's v runs down the picture, the engine's up.
    EXPECT_EQ(mesh->vertices[0].uv, (Vector2{0, 0}));
    EXPECT_EQ(mesh->vertices[2].uv, (Vector2{1, 1}));
  }
}

TEST_F(ModelMeshTest, MissingNormalsAreMadeFromTheFaces) {
  // A roof ridge: two slopes meeting along the Z axis, sharing the ridge's two vertices.
  const modelgen::GltfMesh roof{.name = "Roof",
                                .positions = {{0, 1, 0}, {0, 1, 1}, {1, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {-1, 0, 1}},
                                .indices = {0, 1, 2, 0, 2, 3, 0, 4, 5, 0, 5, 1}};
  const auto mesh = LoadModelMesh(WriteGlb("roof.glb", modelgen::BuildGltf(roof)));
  ASSERT_TRUE(mesh);
  const Vector3 slope = Vector3{1, 1, 0}.Normalized();
  // Vertex 0 lies in two triangles of each slope and vertex 1 in one of each. The slopes lean by
  // (1, 1, 0) and (-1, 1, 0), so the sideways parts cancel and straight up is left.
  EXPECT_EQ(mesh->vertices[0].normal, Vector3::Up()) << "the ridge is shared by both slopes";
  EXPECT_EQ(mesh->vertices[1].normal, Vector3::Up());
  // In the file this vertex is on the +X slope, leaning by (1, 1, 0); after mirroring, the x part
  // is negative.
  EXPECT_EQ(mesh->vertices[2].normal, (Vector3{-slope.x, slope.y, 0})) << "mirrored with the positions";
  EXPECT_EQ(mesh->vertices[4].normal, (Vector3{slope.x, slope.y, 0}));
  for (const Vector3& face : Faces(*mesh)) EXPECT_GT(face.y, 0.f) << "both slopes look up";
}

TEST_F(ModelMeshTest, IndicesOfEveryWidthAndNoneAtAllGiveTheSameTriangles) {
  modelgen::GltfMesh unindexed = Square();
  // The same two triangles written out corner by corner, so corners 0 and 2 appear twice. Normals
  // and texture coordinates are resized to six to match the positions.
  unindexed.positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  unindexed.normals.assign(6, {0, 0, 1});
  unindexed.texCoords.assign(6, {0, 0});
  unindexed.indices.clear();
  struct WidthCase {
    const char* name;
    int componentType;
  };
  for (const WidthCase& c : {WidthCase{"8-bit", 5121}, WidthCase{"16-bit", 5123}, WidthCase{"32-bit", 5125}}) {
    SCOPED_TRACE(c.name);
    modelgen::GltfMesh square = Square();
    square.indexComponentType = c.componentType;
    const auto mesh = LoadModelMesh(WriteGlb(std::string(c.name) + ".glb", modelgen::BuildGltf(square)));
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->indices, (std::vector<uint32_t>{0, 2, 1, 0, 3, 2}));
  }
  const auto mesh = LoadModelMesh(WriteGlb("unindexed.glb", modelgen::BuildGltf(unindexed)));
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->vertices.size(), 6u);
  // With no indices the vertices are taken in threes, (0, 1, 2) and (3, 4, 5), and the winding
  // swap still applies: (0, 2, 1) and (3, 5, 4).
  EXPECT_EQ(mesh->indices, (std::vector<uint32_t>{0, 2, 1, 3, 5, 4}));
}

TEST_F(ModelMeshTest, AFileThatIsNoDrawableModelIsNothingAndOneErrorLine) {
  const modelgen::GltfFile square = modelgen::BuildGltf(Square());
  const std::string glb = modelgen::GlbBytes(square);
  const std::string gltf = modelgen::GltfText(square);
  modelgen::GltfFile noMesh = square;
  noMesh.document.erase("meshes");
  // The node's reference goes too, so the file describes a scene without a mesh rather than one
  // pointing at a mesh that is gone.
  noMesh.document["nodes"][0].erase("mesh");
  modelgen::GltfFile lines = square;
  // In glTF, mode 1 draws separate lines, so the file is well formed but holds no triangles.
  lines.document["meshes"][0]["primitives"][0]["mode"] = 1;
  // Index 7 with three vertices: the loader has to refuse it, as using it would read beyond the
  // vertex list.
  modelgen::GltfFile pastTheVertices =
      modelgen::BuildGltf({.name = "Bad", .positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, .indices = {0, 1, 7}});
  struct BadCase {
    const char* file;
    std::string bytes;
  };
  const BadCase cases[] = {
      {"words.gltf", "a shopping list, not a model\n"},
      {"empty.glb", ""},
      {"cut.glb", glb.substr(0, glb.size() / 2)},
      {"cut.gltf", gltf.substr(0, gltf.size() / 2)},
      {"nomesh.gltf", modelgen::GltfText(noMesh)},
      {"lines.gltf", modelgen::GltfText(lines)},
      {"pastthevertices.glb", modelgen::GlbBytes(pastTheVertices)},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.file);
    // A new capture for each case, so that the errors of earlier cases are not counted again.
    testing::LogCapture log;
    EXPECT_FALSE(LoadModelMesh(WriteFile(folder_ / c.file, c.bytes)));
    const auto errors = log.Errors();
    // Stops the test unless there is exactly one line, because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.file), std::string::npos) << "the line names the file: " << errors[0];
  }
  testing::LogCapture log;
  EXPECT_FALSE(LoadModelMesh(folder_ / "absent.glb"));
  EXPECT_EQ(log.Errors().size(), 1u);
}

// A .gltf may keep its buffer in a file beside it, but a model cannot make the game read files
// elsewhere on the machine.
TEST_F(ModelMeshTest, BuffersAreReadOnlyFromBesideTheModel) {
  modelgen::GltfFile square = modelgen::BuildGltf(Square());
  WriteFile(folder_ / "square.bin", std::string(square.buffer.begin(), square.buffer.end()));
  std::filesystem::create_directory(folder_ / "models");
  // Seen from the models folder this path names the file written above, so the load fails because
  // the path leads out of the folder and not because the buffer is absent.
  square.document["buffers"][0]["uri"] = "../square.bin";
  testing::LogCapture log;
  EXPECT_FALSE(LoadModelMesh(WriteGltf("models/outside.gltf", square)));
  EXPECT_EQ(log.Errors().size(), 1u);
  // The same bytes under a plain file name load, which shows that the buffer itself was never the
  // problem.
  square.document["buffers"][0]["uri"] = "square.bin";
  const auto beside = LoadModelMesh(WriteGltf("beside.gltf", square));
  ASSERT_TRUE(beside);
  EXPECT_EQ(beside->vertices.size(), 4u);
}

}  // namespace
}  // namespace engine
