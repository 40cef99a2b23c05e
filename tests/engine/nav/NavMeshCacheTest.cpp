// Cached builds beside the scene: read back as built, never trusted when stale or damaged.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/engine/nav/NavTestSupport.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {
namespace {

using namespace house;

// Compares two meshes by the routes they give: round the wall on the ground floor, up the stairs,
// and from the upper floor down to a point 1.2 above the lower one. Corners are compared exactly,
// with no tolerance for rounding.
void ExpectSamePaths(const NavMesh& a, const NavMesh& b) {
  const std::pair<Vector3, Vector3> trips[] = {{{-5.f, 0.f, 0.f}, {-5.f, 0.f, 6.f}},
                                               {{0.f, 0.f, -8.f}, {-5.f, kUpper, 5.f}},
                                               {{9.f, kUpper, 9.f}, {0.f, 1.2f, 5.f}}};
  for (auto [from, to] : trips) {
    const NavPath pa = a.CalculatePath(from, to), pb = b.CalculatePath(from, to);
    // Two meshes that both found no path would agree with each other, so the first has to succeed
    // before agreement means anything.
    EXPECT_EQ(pa.status, NavPathStatus::Complete);
    EXPECT_EQ(pa.status, pb.status);
    EXPECT_EQ(pa.corners, pb.corners);
  }
}

class NavCacheTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { built_ = NavMesh::Build(TwoFloorHouse()); }
  static void TearDownTestSuite() { built_.reset(); }

  static std::optional<NavMesh> built_;
  TempFolder folder_;
  // The initialiser reads folder_, so this has to stay declared after it.
  std::filesystem::path file_ = folder_.Path() / "House.navmesh";
};
std::optional<NavMesh> NavCacheTest::built_;

TEST_F(NavCacheTest, ReadsBackTheMeshItWrote) {
  ASSERT_TRUE(built_->Save(file_));
  EXPECT_TRUE(folder_.FilesStartingWith("House.navmesh.tmp").empty());
  auto loaded = NavMesh::Load(file_, TwoFloorHouse().Hash());
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->SourceHash(), built_->SourceHash());
  EXPECT_EQ(loaded->Settings(), built_->Settings());
  EXPECT_EQ(loaded->PolygonCount(), built_->PolygonCount());
  ExpectSamePaths(*built_, *loaded);
}

TEST_F(NavCacheTest, TheHashNamesTheGeometryAndTheSettings) {
  const uint64_t house = TwoFloorHouse().Hash();
  EXPECT_EQ(house, TwoFloorHouse().Hash());
  NavMeshSource moved = TwoFloorHouse();
  moved.triangles[5].x += 0.01f;
  NavMeshSource wider = TwoFloorHouse();
  // Same triangles, other agent: a hash of the geometry alone would accept a mesh built for a
  // different clearance.
  wider.settings.agentRadius = 0.5f;
  NavMeshSource shorter = TwoFloorHouse();
  shorter.triangles.resize(shorter.triangles.size() - 3);
  for (const auto* other : {&moved, &wider, &shorter}) EXPECT_NE(other->Hash(), house);
}

struct Damage {
  const char* what;
  std::function<void(std::string&)> apply;
};

TEST_F(NavCacheTest, StaleOrDamagedFilesAreRefused) {
  ASSERT_TRUE(built_->Save(file_));
  const std::string good = ReadFile(file_);
  const Damage damages[] = {
      {"a flipped byte in a tile", [](auto& b) { b[b.size() / 2] ^= 0x40; }},
      {"a flipped byte in the checksum", [](auto& b) { b.back() ^= 0x01; }},
      {"cut in half", [](auto& b) { b.resize(b.size() / 2); }},
      {"cut to a few bytes", [](auto& b) { b.resize(5); }},
      {"empty", [](auto& b) { b.clear(); }},
      {"junk appended", [](auto& b) { b.insert(b.end(), 16, 'x'); }},
      {"not a mesh at all", [](auto& b) { b.assign(b.size(), 'x'); }},
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.what);
    std::string bytes = good;
    damage.apply(bytes);
    WriteFile(file_, bytes);
    EXPECT_FALSE(NavMesh::Load(file_, built_->SourceHash()));
  }
  // With the intact bytes back, the next refusal can come from the hash alone; the last check
  // shows that these bytes do load.
  WriteFile(file_, good);
  EXPECT_FALSE(NavMesh::Load(file_, built_->SourceHash() + 1)) << "stale";
  EXPECT_FALSE(NavMesh::Load(folder_.Path() / "Missing.navmesh", built_->SourceHash()));
  EXPECT_TRUE(NavMesh::Load(file_, built_->SourceHash()));
}

// The layout of a cache file and of the Detour tile in it, for crafting files whose checksum
// still holds.
constexpr size_t kFirstTile = 80;                   // after the file header and the tile's length
constexpr size_t kTileHeaderSize = 100;             // Detour's tile header
constexpr size_t kPolyCount = 24, kVertCount = 28;  // offsets in the tile header
constexpr size_t kMaxLinkCount = 32, kDetailMeshCount = 36, kDetailVertCount = 40, kDetailTriCount = 44;
constexpr size_t kBvNodeCount = 48;

// Copies the bytes out because an offset into a string need not be aligned for an int32_t. The
// range is not checked: at + 4 must not pass the end.
int32_t GetI32(const std::string& b, size_t at) {
  int32_t v;
  std::memcpy(&v, b.data() + at, sizeof v);
  return v;
}
void PutI32(std::string& b, size_t at, int32_t v) { std::memcpy(b.data() + at, &v, sizeof v); }
void PutU16(std::string& b, size_t at, uint16_t v) { std::memcpy(b.data() + at, &v, sizeof v); }
void PutF32(std::string& b, size_t at, float v) { std::memcpy(b.data() + at, &v, sizeof v); }
// Reads the count as b holds it now, so offsets derived from it shift once a count has been
// edited.
size_t Count(const std::string& b, size_t field) { return static_cast<size_t>(GetI32(b, kFirstTile + field)); }

// A crafted file passes the checksum: it only finds accidents.
void Reseal(std::string& b) {
  uint64_t hash = 0xcbf29ce484222325ull;
  // 64-bit FNV-1a over the bytes before the last 8, which hold the result: of 100 bytes it hashes
  // 0 to 91 and the copy below fills 92 to 99. The cast stops bytes from 0x80 up from
  // sign-extending into the high bits. The copy needs b to hold at least 8 bytes.
  for (size_t i = 0; i + 8 < b.size(); ++i) hash = (hash ^ static_cast<unsigned char>(b[i])) * 0x100000001b3ull;
  std::memcpy(b.data() + b.size() - 8, &hash, sizeof hash);
}

// Where the first polygon's first corner index lies.
size_t FirstCorner(const std::string& b) { return kFirstTile + kTileHeaderSize + 12 * Count(b, kVertCount) + 4; }
// The arrays after the vertices (12 bytes each), polygons (32) and links (12).
size_t FirstDetailMesh(const std::string& b) {
  // With 10 vertices, 4 polygons and 20 links this gives 80 + 100 + 120 + 128 + 240 = 668.
  return kFirstTile + kTileHeaderSize + 12 * Count(b, kVertCount) + 32 * Count(b, kPolyCount) +
         12 * Count(b, kMaxLinkCount);
}
size_t FirstDetailTriangle(const std::string& b) {
  return FirstDetailMesh(b) + 12 * Count(b, kDetailMeshCount) + 12 * Count(b, kDetailVertCount);
}

TEST_F(NavCacheTest, CraftedTilesAreRefusedBeforeDetourReadsThem) {
  ASSERT_TRUE(built_->Save(file_));
  const std::string good = ReadFile(file_);
  // Makes an edit that shifts a count relative to its real value, so the cases hold whatever the
  // mesh's size. The inner lambda copies field and delta because it runs after this call has
  // returned.
  auto count = [](size_t field, int32_t delta) {
    return [=](std::string& b) { PutI32(b, kFirstTile + field, GetI32(b, kFirstTile + field) + delta); };
  };
  // A polygon's six 2-byte corner indices are followed by its neighbours, hence the 12 added to
  // FirstCorner. The value 0x7fff leaves the top bit clear, which Detour sets for an edge leading
  // to another tile, so it reads as a neighbour inside this one.
  const Damage crafted[] = {
      {"more polygons", count(kPolyCount, 1000)},
      {"fewer polygons", count(kPolyCount, -1)},
      {"more vertices", count(kVertCount, 100000)},
      {"more bounding-volume nodes", count(kBvNodeCount, 5000)},
      {"more detail triangles", count(kDetailTriCount, 7)},
      {"more links", count(kMaxLinkCount, 1 << 24)},
      {"a negative count", count(kPolyCount, -(1 << 30))},
      {"a corner past the vertices", [](auto& b) { PutU16(b, FirstCorner(b), 0xfff0); }},
      {"a neighbour past the polygons", [](auto& b) { PutU16(b, FirstCorner(b) + 12, 0x7fff); }},
      {"a tile longer than the file", [](auto& b) { PutI32(b, kFirstTile - 4, 1 << 30); }},
      // Detour's nearest point on such a polygon reads through a null pointer.
      {"a polygon without detail triangles", [](auto& b) { b[FirstDetailMesh(b) + 9] = 0; }},
      {"detail triangles without boundary edges",
       [](auto& b) {
         // A detail triangle takes 4 bytes: three corner indices, then the edge flags cleared
         // here.
         for (size_t i = 0; i < Count(b, kDetailTriCount); ++i) b[FirstDetailTriangle(b) + 4 * i + 3] = 0;
       }},
      {"a vertex far outside any map", [](auto& b) { PutF32(b, kFirstTile + kTileHeaderSize, 1e30f); }},
  };
  for (const auto& damage : crafted) {
    SCOPED_TRACE(damage.what);
    std::string bytes = good;
    damage.apply(bytes);
    // Without a matching checksum the file could be refused for that alone, and the case would say
    // nothing about the checks on the tile's contents.
    Reseal(bytes);
    WriteFile(file_, bytes);
    EXPECT_FALSE(NavMesh::Load(file_, built_->SourceHash()));
  }
  // Guards the cases above: if Reseal no longer matched what Save writes, they would still be
  // refused, but for a wrong checksum.
  std::string resealed = good;
  Reseal(resealed);
  EXPECT_EQ(resealed, good) << "the crafting must reproduce the checksum of a good file";
}

TEST_F(NavCacheTest, SavingWhereNoFileCanBeWrittenFails) {
  // A plain file stands where the path below needs a folder.
  WriteFile(folder_ / "blocker", "x");
  EXPECT_FALSE(built_->Save(folder_.Path() / "blocker" / "House.navmesh"));
}

// The service with a cache folder, over a code scene named House whose geometry the test sets.
class NavCacheServiceTest : public EngineTest {
 protected:
  NavigationSystem& Install(Runtime& runtime) {
    NavigationOptions options;
    options.cacheFolder = folder_.Path();
    // Reads geometry_ when the mesh is made, not when the service is installed, so a test can
    // change the level between two runs.
    options.collect = [this](Scene&) { return geometry_; };
    NavigationSystem& nav = InstallNavigation(runtime, std::move(options));
    runtime.Scenes().RegisterCodeScene("House", [](Scene&) {});
    EXPECT_TRUE(runtime.Scenes().LoadNow("House"));
    return nav;
  }
  // A fresh engine loads the scene again and reports where its mesh came from.
  NavMeshOrigin OriginInAFreshRun() {
    // A second runtime shares the cache folder but not the first one's mesh, so a result of Cache
    // can only have come from disk.
    Runtime again(RuntimeOptions{.fixedDeltaTime = kStep, .seed = 1});
    NavigationSystem& nav = Install(again);
    again.Step(kStep);
    EXPECT_TRUE(nav.ActiveMesh());
    return nav.Origin();
  }

  TempFolder folder_;
  std::filesystem::path file_ = folder_.Path() / "House.navmesh";
  NavMeshSource geometry_ = TwoFloorHouse();
};

TEST_F(NavCacheServiceTest, BuildsOnceThenReadsTheCache) {
  NavigationSystem& nav = Install(Rt());
  Frames(1);
  EXPECT_EQ(nav.Origin(), NavMeshOrigin::Built);
  ASSERT_TRUE(std::filesystem::exists(file_));
  EXPECT_EQ(OriginInAFreshRun(), NavMeshOrigin::Cache);
}

TEST_F(NavCacheServiceTest, AStaleCacheIsRebuiltAndReplaced) {
  Install(Rt());
  Frames(1);
  geometry_.triangles[0].y -= 0.5f;  // the level changed since the cache was written
  EXPECT_EQ(OriginInAFreshRun(), NavMeshOrigin::Built);
  // Loading under the new hash shows the file was replaced; the old one would be refused as stale.
  EXPECT_TRUE(NavMesh::Load(file_, geometry_.Hash()));
}

TEST_F(NavCacheServiceTest, ADamagedCacheIsRebuiltAndReplaced) {
  Install(Rt());
  Frames(1);
  std::string bytes = ReadFile(file_);
  bytes[bytes.size() / 3] ^= 0x10;
  WriteFile(file_, bytes);
  EXPECT_EQ(OriginInAFreshRun(), NavMeshOrigin::Built);
  auto rewritten = NavMesh::Load(file_, geometry_.Hash());
  ASSERT_TRUE(rewritten.has_value());
  ExpectSamePaths(*rewritten, *NavMesh::Build(geometry_));
}

TEST_F(NavCacheServiceTest, ScenesWithoutAUsableNameAreNeverCached) {
  NavigationOptions options;
  options.cacheFolder = folder_.Path();
  options.collect = [](Scene&) { return TwoFloorHouse(); };
  NavigationSystem& nav = InstallNavigation(Rt(), std::move(options));
  // As file names these would give no stem, a path out of the cache folder, and a path into a
  // subfolder.
  for (const char* name : {"", "../Escape", "a/b"}) {
    SCOPED_TRACE(name);
    Rt().Scenes().RegisterCodeScene(name, [](Scene&) {});
    ASSERT_TRUE(Rt().Scenes().LoadNow(name));
    // No frame has run since the load, so asking for the mesh has to be enough to get it made.
    ASSERT_TRUE(nav.ActiveMesh());
    EXPECT_EQ(nav.Origin(), NavMeshOrigin::Built);
  }
  // An empty folder rules out files from the first and third names; the second would land beside
  // the folder, so it is looked for there.
  EXPECT_TRUE(std::filesystem::is_empty(folder_.Path()));
  EXPECT_FALSE(std::filesystem::exists(folder_.Path().parent_path() / "Escape.navmesh"));
}

}  // namespace
}  // namespace engine::testing
