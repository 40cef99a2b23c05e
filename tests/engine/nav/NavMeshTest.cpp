// Building the house's mesh and querying it: sampling, paths round walls and up the stairs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/nav/NavMesh.h"
#include "tests/engine/nav/NavFixtures.h"

namespace engine::testing {
namespace {

using namespace house;

class HouseMesh : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { mesh_ = NavMesh::Build(TwoFloorHouse()); }
  static void TearDownTestSuite() { mesh_.reset(); }

  static const NavMesh& Mesh() { return *mesh_; }

  static std::optional<NavMesh> mesh_;
};
std::optional<NavMesh> HouseMesh::mesh_;

TEST_F(HouseMesh, BuildsOneTileWithPolygons) {
  ASSERT_TRUE(mesh_.has_value());
  EXPECT_EQ(Mesh().TileCount(), 1);
  EXPECT_GT(Mesh().PolygonCount(), 0);
}

struct SampleCase {
  const char* what;
  Vector3 point;
  float expectedFloor;
};

// Under the upper floor every point of a body standing on the ground floor belongs to the
// ground floor, even where the upper floor is nearer; above the upper floor, to that one.
TEST_F(HouseMesh, SamplesTheFloorUnderThePoint) {
  const SampleCase cases[] = {
      {"feet on the ground floor", {0.f, 0.f, 5.f}, 0.f},
      {"heart on the ground floor", {0.f, 1.2f, 5.f}, 0.f},
      {"eyes on the ground floor, nearer the floor above", {0.f, 1.7f, 5.f}, 0.f},
      {"a hand raised to the ceiling", {-3.f, 2.5f, -6.f}, 0.f},
      {"feet a little below the ground floor", {0.f, -0.1f, 5.f}, 0.f},
      {"heart on the upper floor", {0.f, kUpper + 1.2f, 5.f}, kUpper},
      {"feet on the upper floor", {-6.f, kUpper, -6.f}, kUpper},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto hit = Mesh().SamplePosition(c.point, 3.f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->position.y, c.expectedFloor, 0.1f);
    EXPECT_NEAR(hit->position.x, c.point.x, 0.01f);
    EXPECT_NEAR(hit->position.z, c.point.z, 0.01f);
    EXPECT_NEAR(hit->distance, Vector3::Distance(hit->position, c.point), 1e-4f);
  }
}

TEST_F(HouseMesh, SamplingFindsNothingOutOfReachOrFromBadInput) {
  EXPECT_FALSE(Mesh().SamplePosition({0.f, 10.f, 0.f}, 2.f));   // high over the roof
  EXPECT_FALSE(Mesh().SamplePosition({30.f, 0.f, 0.f}, 2.f));   // beside the house
  EXPECT_FALSE(Mesh().SamplePosition({0.f, 1.2f, 5.f}, 0.5f));  // the floor is 1.2 m down
  EXPECT_FALSE(Mesh().SamplePosition({std::nanf(""), 0.f, 0.f}, 2.f));
  EXPECT_FALSE(Mesh().SamplePosition({0.f, 0.f, 0.f}, -1.f));
  EXPECT_FALSE(Mesh().SamplePosition({0.f, 0.f, 0.f}, std::numeric_limits<float>::infinity()));
}

TEST_F(HouseMesh, SamplingOutsideTheWallsComesBackToTheNearestEdge) {
  auto hit = Mesh().SamplePosition({11.f, 0.f, 0.f}, 2.f);
  ASSERT_TRUE(hit.has_value());
  // The edge lies an agent's radius in from the side of the house.
  EXPECT_NEAR(hit->position.x, 10.f - 0.4f, 0.2f);
  EXPECT_NEAR(hit->position.y, 0.f, 0.1f);
}

// Where a path's segment crosses the line z = `z`, or nothing when none does.
std::optional<float> CrossingX(const NavPath& path, float z) {
  for (size_t i = 1; i < path.corners.size(); ++i) {
    const Vector3 a = path.corners[i - 1], b = path.corners[i];
    if ((a.z - z) * (b.z - z) > 0.f || a.z == b.z) continue;
    return a.x + (b.x - a.x) * (z - a.z) / (b.z - a.z);
  }
  return std::nullopt;
}

TEST_F(HouseMesh, PathGoesRoundTheWall) {
  const Vector3 from{-5.f, 0.f, 0.f}, to{-5.f, 0.f, 6.f};
  NavPath path = Mesh().CalculatePath(from, to);
  ASSERT_EQ(path.status, NavPathStatus::Complete);
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_NEAR(Vector3::Distance(path.corners.front(), from), 0.f, 0.1f);
  EXPECT_NEAR(Vector3::Distance(path.corners.back(), to), 0.f, 0.1f);
  auto crossing = CrossingX(path, kWallZ);
  ASSERT_TRUE(crossing.has_value());
  EXPECT_GT(*crossing, kWallEndX);
  // Round the end: at least twice the distance from the start to the wall's end.
  EXPECT_GT(path.Length(), 2.f * std::hypot(kWallEndX - from.x, kWallZ - from.z) - 0.5f);
  for (Vector3 c : path.corners) EXPECT_NEAR(c.y, 0.f, 0.1f);
}

TEST_F(HouseMesh, PathClimbsTheStairsToTheUpperFloor) {
  const Vector3 from{0.f, 0.f, -8.f}, to{-5.f, kUpper, 5.f};
  NavPath path = Mesh().CalculatePath(from, to);
  ASSERT_EQ(path.status, NavPathStatus::Complete);
  EXPECT_NEAR(path.corners.back().y, kUpper, 0.1f);
  // It goes up the stairs: halfway up and near the top it is inside the stairwell. (The lowest
  // steps may be climbed from the side.)
  for (float z : {(kStairZ0 + kStairZ1) * 0.5f, kStairZ1 - 1.f}) {
    auto x = CrossingX(path, z);
    ASSERT_TRUE(x.has_value()) << "z " << z;
    EXPECT_GT(*x, kStairX0);
    EXPECT_LT(*x, kStairX1);
  }
  for (size_t i = 1; i < path.corners.size(); ++i) EXPECT_GE(path.corners[i].y, path.corners[i - 1].y - 0.1f);
}

TEST_F(HouseMesh, PathFromTheUpperFloorToAHeartBelowComesDownTheStairs) {
  NavPath path = Mesh().CalculatePath({-5.f, kUpper, 5.f}, {0.f, 1.2f, 5.f});
  ASSERT_EQ(path.status, NavPathStatus::Complete);
  EXPECT_NEAR(path.corners.back().y, 0.f, 0.1f);
  EXPECT_TRUE(CrossingX(path, kStairZ1 - 0.1f).has_value());
}

TEST_F(HouseMesh, PathsWithAnEndOffTheMeshAreInvalid) {
  for (auto [from, to] : {std::pair{Vector3{0.f, 0.f, 0.f}, Vector3{40.f, 0.f, 0.f}},
                          std::pair{Vector3{40.f, 0.f, 0.f}, Vector3{0.f, 0.f, 0.f}},
                          std::pair{Vector3{0.f, 0.f, 0.f}, Vector3{0.f, std::nanf(""), 0.f}}}) {
    NavPath path = Mesh().CalculatePath(from, to);
    EXPECT_EQ(path.status, NavPathStatus::Invalid);
    EXPECT_TRUE(path.corners.empty());
    EXPECT_EQ(path.Length(), 0.f);
  }
}

TEST(NavMeshIslands, PathToAnUnreachableFloorIsPartialAndEndsNearest) {
  NavMeshSource source;
  AppendBox(source.triangles, {0.f, -kSlab, 0.f}, {10.f, 0.f, 10.f});
  AppendBox(source.triangles, {20.f, -kSlab, 0.f}, {30.f, 0.f, 10.f});
  auto mesh = NavMesh::Build(source);
  ASSERT_TRUE(mesh.has_value());
  NavPath path = mesh->CalculatePath({5.f, 0.f, 5.f}, {25.f, 0.f, 5.f});
  ASSERT_EQ(path.status, NavPathStatus::Partial);
  EXPECT_NEAR(path.corners.back().x, 10.f - 0.4f, 0.2f);
  EXPECT_NEAR(path.corners.back().z, 5.f, 0.2f);
}

TEST_F(HouseMesh, MovingAlongTheSurfaceStopsAtWallsAndFollowsTheStairs) {
  // Pushing north into the wall slides along it instead of through.
  auto blocked = Mesh().MoveAlongSurface({-5.f, 0.f, 2.f}, {-5.f, 0.f, 4.f});
  ASSERT_TRUE(blocked.has_value());
  EXPECT_LT(blocked->z, kWallZ - 0.1f);
  // On the stairs the walker rides the line through the steps' noses.
  const float midZ = (kStairZ0 + kStairZ1) * 0.5f;
  auto onStairs = Mesh().MoveAlongSurface({7.f, 0.f, kStairZ0 - 1.f}, {7.f, 0.f, midZ});
  ASSERT_TRUE(onStairs.has_value());
  EXPECT_NEAR(onStairs->y, kRise * ((midZ - kStairZ0) / kTread + 1.f), 0.1f);
  EXPECT_FALSE(Mesh().MoveAlongSurface({40.f, 0.f, 0.f}, {41.f, 0.f, 0.f}));
}

// Voxel rounding differs from storey to storey; a flight whose steps rise half a climb must
// join its floors at every height.
TEST(NavMeshBuild, StairsJoinTheirFloorsAtAnyStoreyHeight) {
  for (float base : {0.f, 2.95f, 3.f, 6.f, 7.33f}) {
    SCOPED_TRACE(base);
    NavMeshSource source;
    AppendBox(source.triangles, {0.f, base - kSlab, 0.f}, {12.f, base, 12.f});
    AppendFloor(source.triangles, base + kUpper, 0.f, 12.f, 0.f, 12.f, 5.f, 7.f, 2.f, 2.f + kTread * kSteps);
    AppendStairs(source.triangles, base, 5.f, 7.f, 2.f);
    auto mesh = NavMesh::Build(source);
    ASSERT_TRUE(mesh.has_value());
    NavPath path = mesh->CalculatePath({2.f, base, 2.f}, {2.f, base + kUpper, 10.f});
    EXPECT_EQ(path.status, NavPathStatus::Complete);
  }
}

class LevelMesh : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { mesh_ = NavMesh::Build(ThreeFloorLevel()); }
  static void TearDownTestSuite() { mesh_.reset(); }
  static std::optional<NavMesh> mesh_;
};
std::optional<NavMesh> LevelMesh::mesh_;

// Rooms on every floor of the three-storey level reach each other through doors and both
// flights of stairs, by paths no longer than need be.
TEST_F(LevelMesh, EveryFloorReachesEveryOther) {
  ASSERT_TRUE(mesh_.has_value());
  const Vector3 rooms[] = {{7.f, 0.f, 25.f}, {52.f, 0.f, 35.f}, {22.f, 3.f, 15.f},
                           {52.f, 3.f, 5.f}, {37.f, 6.f, 35.f}, {7.f, 6.f, 5.f}};
  for (Vector3 from : rooms) {
    for (Vector3 to : rooms) {
      SCOPED_TRACE(::testing::Message() << from << " to " << to);
      NavPath path = mesh_->CalculatePath(from, to);
      ASSERT_EQ(path.status, NavPathStatus::Complete);
      EXPECT_NEAR(path.corners.back().y, to.y, 0.1f);
      EXPECT_GE(path.Length(), Vector3::Distance(from, to) - 0.2f);
      // The same way back.
      EXPECT_NEAR(mesh_->CalculatePath(to, from).Length(), path.Length(), 0.05f * path.Length() + 0.1f);
    }
  }
}

TEST(NavMeshBuild, FloorsFacingEitherWayAreWalkable) {
  NavMeshSource up, down;
  const Vector3 a{0.f, 0.f, 0.f}, b{0.f, 0.f, 10.f}, c{10.f, 0.f, 10.f}, d{10.f, 0.f, 0.f};
  up.triangles = {a, b, c, a, c, d};
  down.triangles = {a, c, b, a, d, c};
  for (const auto* source : {&up, &down}) {
    auto mesh = NavMesh::Build(*source);
    ASSERT_TRUE(mesh.has_value());
    EXPECT_TRUE(mesh->SamplePosition({5.f, 0.5f, 5.f}, 1.f));
  }
}

TEST(NavMeshBuild, SteepAndLowPlacesAreNotWalkable) {
  NavMeshSource steep;  // a 60 degree ramp
  const float rise = 10.f * std::tan(60.f * kDeg2Rad);
  steep.triangles = {{0.f, 0.f, 0.f}, {0.f, rise, 10.f},  {10.f, rise, 10.f},
                     {0.f, 0.f, 0.f}, {10.f, rise, 10.f}, {10.f, 0.f, 0.f}};
  EXPECT_FALSE(NavMesh::Build(steep));

  NavMeshSource crawlSpace;  // 1.2 m under a ceiling, lower than an agent
  AppendBox(crawlSpace.triangles, {0.f, -kSlab, 0.f}, {10.f, 0.f, 10.f});
  AppendBox(crawlSpace.triangles, {-1.f, 1.2f, -1.f}, {11.f, 1.4f, 11.f});
  auto mesh = NavMesh::Build(crawlSpace);
  ASSERT_TRUE(mesh.has_value());  // the ceiling's top is walkable
  EXPECT_FALSE(mesh->SamplePosition({5.f, 0.f, 5.f}, 1.f));
}

TEST(NavMeshBuild, BadGeometryIsLeftOutAndNothingToWalkOnBuildsNothing) {
  EXPECT_FALSE(NavMesh::Build({}));

  NavMeshSource onlyBad;
  onlyBad.triangles = {{0.f, 0.f, 0.f}, {std::nanf(""), 0.f, 1.f}, {1.f, 0.f, 0.f}, {5.f, 0.f, 5.f}};
  EXPECT_FALSE(NavMesh::Build(onlyBad));

  NavMeshSource wallOnly;  // no extent across x: nothing to stand on, and no grid to lay
  wallOnly.triangles = {{0.f, 0.f, 0.f}, {0.f, 3.f, 0.f}, {0.f, 0.f, 5.f}};
  EXPECT_FALSE(NavMesh::Build(wallOnly));

  NavMeshSource vast;
  AppendBox(vast.triangles, {-1e9f, -kSlab, -1.f}, {1e9f, 0.f, 1.f});
  EXPECT_FALSE(NavMesh::Build(vast));

  NavMeshSource mixed;
  AppendBox(mixed.triangles, {0.f, -kSlab, 0.f}, {10.f, 0.f, 10.f});
  mixed.triangles.insert(mixed.triangles.end(), onlyBad.triangles.begin(), onlyBad.triangles.end());
  auto mesh = NavMesh::Build(mixed);
  ASSERT_TRUE(mesh.has_value());
  EXPECT_TRUE(mesh->SamplePosition({5.f, 0.f, 5.f}, 0.5f));
}

TEST(NavMeshBuild, BadSettingsFallBackToTheDefaults) {
  NavMeshSource source;
  AppendBox(source.triangles, {0.f, -kSlab, 0.f}, {10.f, 0.f, 10.f});
  source.settings.agentRadius = -1.f;
  source.settings.cellSize = 0.f;
  source.settings.maxSlope = 120.f;
  source.settings.tileSize = 3;
  auto mesh = NavMesh::Build(source);
  ASSERT_TRUE(mesh.has_value());
  EXPECT_EQ(mesh->Settings(), NavMeshSettings{});
}

TEST(NavMeshBuild, LargeLevelsAreTiledAndPathsCrossTheTileEdges) {
  NavMeshSource source;
  source.settings.tileSize = 64;  // about 10 m a tile
  AppendBox(source.triangles, {0.f, -kSlab, 0.f}, {40.f, 0.f, 25.f});
  auto mesh = NavMesh::Build(source);
  ASSERT_TRUE(mesh.has_value());
  EXPECT_GT(mesh->TileCount(), 4);
  NavPath path = mesh->CalculatePath({1.f, 0.f, 1.f}, {39.f, 0.f, 24.f});
  ASSERT_EQ(path.status, NavPathStatus::Complete);
  // Open floor: straight across.
  EXPECT_NEAR(path.Length(), std::hypot(38.f, 23.f), 0.1f);
}

}  // namespace
}  // namespace engine::testing
