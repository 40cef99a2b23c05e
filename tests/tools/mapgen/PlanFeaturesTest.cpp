// The parts of a floor plan beyond rooms and stairs: ground under the sky, terraces, fences,
// bars, railways, turned markers, the legend, materials and the base objects' settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/TempFolder.h"
#include "tools/mapgen/FloorPlan.h"
#include "tools/mapgen/SceneWriter.h"

namespace mapgen {
namespace {

using nlohmann::json;

// Draws small floor plans as rows of characters, turns them into scene JSON with BuildScene and
// measures the boxes that come out; the last test reads a plan from a file instead. Plan() wraps
// the rows, Named() picks pieces by name, At() and Extent() read their numbers. A cell is 1 m, x
// grows with the column, and the rows run from north to south, so the last one starts at z 0. In
// the rows '#' is wall, '.' room floor, ',' open ground, '=' fence, '|' bars, '_' railway bed and
// a space nothing.
const json kTemplates = json::parse(R"({
  "geometry": {"wall": {}, "floor": {}, "floor2": {}, "ground": {}, "path": {}, "ceiling": {}, "underside": {}, "step": {},
               "cliff": {}, "fence": {}, "bars": {"layer": "Ignore Raycast"}, "bar": {}, "track": {},
               "rail": {}, "platform": {},
               "lit": {"components": [{"type": "MeshRenderer", "fields": {"materials": ["Plain"]}}]}},
  "markers": {"M": {"name": "StartingPosition"}, "L": {"name": "Lamp", "lift": 3}},
  "props": {"bed": {"name": "Bed", "face": "wall", "against-wall": 0.6},
            "start": {"name": "Player", "unique": true, "face": "open", "rotation": [0, 90, 0]},
            "gate": {"name": "Gate", "face": "along-wall"},
            "spin": {"name": "Top", "face": "sideways"}}})");

// Storey i has its floor at 4 * i m. With walls of 3.8 m that leaves 0.2 m between a wall's top
// and the next floor, which is where the -0.2 and 3.8 in the tests come from.
FloorPlan Plan(std::vector<std::vector<std::string>> storeys) {
  FloorPlan plan;
  plan.name = "Test";
  plan.wallHeight = 3.8f;
  plan.fenceHeight = 1.2f;
  plan.trackDepth = 1.f;
  for (size_t i = 0; i < storeys.size(); ++i)
    plan.storeys.push_back({static_cast<int>(i), 4.f * static_cast<float>(i), storeys[i]});
  return plan;
}

// The generated building is the last object of the scene and its children are the storeys, counted
// from 0; -1 takes them all. The name must begin with the prefix, so "Bar_" does not pick up
// "Bars_" pieces. Matches are copied, so they outlive a scene that was only a temporary.
std::vector<json> Named(const json& scene, const std::string& prefix, int storey = -1) {
  std::vector<json> found;
  int index = 0;
  for (const auto& s : scene["objects"].back()["children"]) {
    if (storey < 0 || storey == index)
      for (const auto& o : s["children"])
        if (o["name"].get<std::string>().rfind(prefix, 0) == 0) found.push_back(o);
    ++index;
  }
  return found;
}

float At(const json& object, const char* key, int axis) { return object[key][axis].get<float>(); }

// Low and high corners of a box piece along one axis.
std::pair<float, float> Extent(const json& piece, int axis) {
  // The position is the box's middle and the scale its whole size: middle 3 and size 4 give 1 to
  // 5.
  const float mid = At(piece, "position", axis), half = At(piece, "scale", axis) / 2;
  return {mid - half, mid + half};
}

TEST(PlanFeaturesTest, GroundLiesUnderTheSkyAndHouseWallsCarryTheRoof) {
  // A one-room house (its walls at columns 1 to 4) in a yard, with a free-standing wall.
  auto scene = BuildScene(Plan({{",,,,,,,,", ",####,#,", ",#..#,#,", ",####,,,", ",,,,,,,,"}}), kTemplates, json::object());
  ASSERT_TRUE(scene);
  EXPECT_FALSE(Named(*scene, "Ground_").empty());
  // The roof covers the room and the house's walls: columns 1 to 4, rows 1 to 3.
  const auto roofs = Named(*scene, "Ceiling_");
  // The limits start on the wrong sides, so the first roof piece replaces both. The area is summed
  // too, because a gap between pieces would not show in the limits: 4 columns by 3 rows make 12.
  float x0 = 99, x1 = -99, area = 0;
  for (const auto& roof : roofs) {
    x0 = std::min(x0, Extent(roof, 0).first), x1 = std::max(x1, Extent(roof, 0).second);
    area += At(roof, "scale", 0) * At(roof, "scale", 2);
  }
  EXPECT_FLOAT_EQ(x0, 1.f);
  EXPECT_FLOAT_EQ(x1, 5.f);
  EXPECT_FLOAT_EQ(area, 12.f) << "the free-standing wall at column 6 has no roof";
}

TEST(PlanFeaturesTest, ATerraceOverNothingStandsOnACliffFromTheStoreyBelow) {
  // Ground on the west half below, a terrace on the east half above.
  auto scene = BuildScene(Plan({{",,  ", ",,  "}, {"  ,,", "  ,,"}}), kTemplates, json::object());
  ASSERT_TRUE(scene);
  // The cliff is looked for on storey 1, the terrace's own. It runs from 0.2 m under the lower
  // floor (0 - 0.2) to 0.2 m under the terrace (4 - 0.2 = 3.8).
  const auto cliffs = Named(*scene, "Cliff_", 1);
  ASSERT_EQ(cliffs.size(), 1u);
  EXPECT_NEAR(Extent(cliffs[0], 0).first, 2.f, 1e-3f);
  EXPECT_NEAR(Extent(cliffs[0], 0).second, 4.f, 1e-3f);
  EXPECT_NEAR(Extent(cliffs[0], 1).first, -0.2f, 1e-3f);
  EXPECT_NEAR(Extent(cliffs[0], 1).second, 3.8f, 1e-3f);
  EXPECT_TRUE(Named(*scene, "Cliff_", 0).empty());
}

TEST(PlanFeaturesTest, FencesAreThinStripsThatMeetAtCornersAndRunIntoWalls) {
  // A fence from a wall east to a corner, then south.
  auto scene = BuildScene(Plan({{"#===,", ",,,=,", ",,,=,", ",,,,,"}}), kTemplates, json::object());
  ASSERT_TRUE(scene);
  const auto fences = Named(*scene, "Fence_");
  ASSERT_EQ(fences.size(), 2u);
  // East-west: from the wall's face at x 1 to the corner cell's middle (3.5) and its half thickness.
  EXPECT_NEAR(Extent(fences[0], 0).first, 1.f, 1e-3f);
  EXPECT_NEAR(Extent(fences[0], 0).second, 3.575f, 1e-3f);
  EXPECT_NEAR(At(fences[0], "scale", 2), 0.15f, 1e-3f);
  EXPECT_NEAR(At(fences[0], "scale", 1), 1.2f, 1e-3f);
  // North-south: from the corner's middle (z 3.5 and the half thickness) to its southern end.
  EXPECT_NEAR(Extent(fences[1], 2).second, 3.575f, 1e-3f);
  // Row 2 is the last with fence and spans z 1 to 2; with no corner or wall to meet, the strip
  // ends at the cell's edge.
  EXPECT_NEAR(Extent(fences[1], 2).first, 1.f, 1e-3f);
  EXPECT_NEAR(At(fences[1], "scale", 0), 0.15f, 1e-3f);
  // Ground lies under the fence too, so the yard has no holes.
  float ground = 0;
  for (const auto& g : Named(*scene, "Ground_")) ground += At(g, "scale", 0) * At(g, "scale", 2);
  EXPECT_FLOAT_EQ(ground, 19.f);
}

TEST(PlanFeaturesTest, BarsAreSeenThroughAndBlockTheWay) {
  auto scene = BuildScene(Plan({{"#####", "#...#", "#|||#", "#...#", "#####"}}), kTemplates, json::object());
  ASSERT_TRUE(scene);
  const auto blocks = Named(*scene, "Bars_");
  // Three cells in a row are merged into one block, which gets its layer from the "bars" template;
  // the single bars are separate "Bar_" pieces.
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0]["layer"], "Ignore Raycast") << "the monster sees through, so its sight ray must pass";
  EXPECT_FLOAT_EQ(At(blocks[0], "scale", 0), 3.f);
  // 3 m at 0.2 m apart, and a rail at the top and at the foot.
  EXPECT_EQ(Named(*scene, "Bar_").size(), 15u + 2u);
}

TEST(PlanFeaturesTest, ARailwayBedLiesBelowItsPlatformsWithTwoRailsAlongIt) {
  auto scene = BuildScene(Plan({{"######", "#....#", "#____#", "#____#", "#....#", "######"}}), kTemplates,
                          json::object());
  ASSERT_TRUE(scene);
  const auto beds = Named(*scene, "Track_");
  ASSERT_EQ(beds.size(), 1u);
  EXPECT_FLOAT_EQ(Extent(beds[0], 1).second, -1.f);
  const auto rails = Named(*scene, "Rail_");
  ASSERT_EQ(rails.size(), 2u);
  EXPECT_FLOAT_EQ(At(rails[0], "scale", 0), 4.f) << "the rails run along the longer side";
  // The bed fills z 2 to 4, so each rail lies half a metre to one side of its middle at 3.
  EXPECT_NEAR(At(rails[0], "position", 2), 2.5f, 1e-3f);
  EXPECT_NEAR(At(rails[1], "position", 2), 3.5f, 1e-3f);
  // The platforms and walls beside the bed reach down to it.
  float edges = 0;
  for (const auto& p : Named(*scene, "Platform_")) {
    EXPECT_FLOAT_EQ(Extent(p, 1).first, -1.f);
    EXPECT_FLOAT_EQ(Extent(p, 1).second, -0.2f);
    edges += At(p, "scale", 0) * At(p, "scale", 2);
  }
  // One cell of depth along each side of the 4 by 2 bed: 4 north, 4 south, 2 west, 2 east. Pieces
  // at the corners would raise the sum.
  EXPECT_FLOAT_EQ(edges, 4.f + 4.f + 2.f + 2.f);
}

TEST(PlanFeaturesTest, MarkersFaceAsTheirTemplatesAsk) {
  FloorPlan plan = Plan({{"########", "#b.....#", "#......#", "#..p...#", "###g####"}});
  plan.legend = {{'b', "bed"}, {'p', "start"}, {'g', "gate"}};
  auto scene = BuildScene(plan, kTemplates, json::object());
  ASSERT_TRUE(scene);
  const json bed = Named(*scene, "Bed")[0];
  // Its back to the first wall found (north), pushed flush against it.
  EXPECT_FLOAT_EQ(At(bed, "rotation", 1), 180.f);
  // The wall's face is at z 4, so the bed's middle stops 0.3 m short of it, half the template's
  // 0.6, rather than at the cell's middle, 3.5.
  EXPECT_NEAR(At(bed, "position", 2), 3.5f + 0.2f, 1e-3f);
  // The start keeps its template's tilt and looks down the longest way: east (3 cells) over
  // west (2) and north (2).
  EXPECT_FLOAT_EQ(At(Named(*scene, "Player")[0], "rotation", 1), 90.f);
  // A gate in an east-west wall stays square to it.
  EXPECT_FLOAT_EQ(At(Named(*scene, "Gate")[0], "rotation", 1), 0.f);

  plan.legend = {{'b', "spin"}};
  EXPECT_FALSE(BuildScene(plan, kTemplates, json::object())) << "an unknown way to face is refused";
}

TEST(PlanFeaturesTest, LegendMaterialsAndSettingsShapeTheScene) {
  FloorPlan plan = Plan({{"#####", "#M.M#", "#####"}});
  plan.materials = {{"lit", "Tiles"}};
  plan.monstersWaitAt = 'M';
  plan.settings = {{"Manager", "Prison", "prison", true}};
  const json base = json::parse(R"({"objects": [
      {"name": "Manager", "components": [{"type": "Prison", "fields": {"player": "{map}Building/Storey0/Player"}}]},
      {"name": "Enemy_A", "tag": "Enemy", "position": [9, 9, 9]}]})");
  auto scene = BuildScene(plan, kTemplates, base);
  ASSERT_TRUE(scene);
  const json& objects = (*scene)["objects"];
  EXPECT_EQ(objects[0]["components"][0]["fields"]["prison"], true);
  EXPECT_EQ(objects[0]["components"][0]["fields"]["player"], "TestBuilding/Storey0/Player") << "a shared base names the map";
  EXPECT_EQ(objects[1]["position"], Named(*scene, "StartingPosition")[0]["position"]) << "at the first 'M'";

  struct Refused {
    const char* what;
    FloorPlan plan;
  };
  // Each case is a copy of the plan that has just been built, changed in one point, so a refusal
  // can only come from that point.
  std::vector<Refused> refused = {{"a material of a kind that draws nothing", plan},
                                  {"a setting of an object the base lacks", plan},
                                  {"monsters waiting at a marker the plan lacks", plan},
                                  {"a legend of a prop that does not exist", plan}};
  // The "wall" template has no MeshRenderer to take a material, unlike "lit".
  refused[0].plan.materials = {{"wall", "Tiles"}};
  refused[1].plan.settings = {{"Nobody", "Prison", "prison", true}};
  refused[2].plan.monstersWaitAt = 'Q';
  // No 'b' stands in the rows, yet the entry is refused: the legend is checked whether its letters
  // are used or not.
  refused[3].plan.legend = {{'b', "throne"}};
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.what);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(BuildScene(r.plan, kTemplates, base));
    // Reading the captured text also ends the capture, which must happen before the next round
    // starts another.
    EXPECT_NE(::testing::internal::GetCapturedStderr(), "");
  }
}

TEST(PlanFeaturesTest, ARoomUnderAStoreyCanHaveACeilingOfItsOwn) {
  FloorPlan plan = Plan({{"####", "#..#", "####"}, {"####", "#..#", "####"}});
  auto scene = BuildScene(plan, kTemplates, json::object());
  EXPECT_TRUE(Named(*scene, "Underside_").empty()) << "by default it shows the floor above";
  plan.ceilingsUnderFloors = true;
  scene = BuildScene(plan, kTemplates, json::object());
  const auto undersides = Named(*scene, "Underside_", 0);
  ASSERT_EQ(undersides.size(), 1u) << "over the room and its walls";
  EXPECT_NEAR(Extent(undersides[0], 1).second, 3.8f, 1e-3f);
  EXPECT_FLOAT_EQ(At(undersides[0], "scale", 0), 4.f);
}

TEST(PlanFeaturesTest, AChunkSizeKeepsBoxesShortSoLampsLightWhatIsNearThem) {
  FloorPlan plan = Plan({{",,,,,,,,,,", ",,,,,,,,,,"}});
  EXPECT_EQ(Named(*BuildScene(plan, kTemplates, json::object()), "Ground_").size(), 1u);
  plan.chunk = 4;
  const auto pieces = Named(*BuildScene(plan, kTemplates, json::object()), "Ground_");
  // Ten columns cut after every 4 cells give pieces of 4, 4 and 2.
  ASSERT_EQ(pieces.size(), 3u);
  for (const auto& piece : pieces) EXPECT_LE(At(piece, "scale", 0), 4.f);
}

TEST(PlanFeaturesTest, ThePlanFormatReadsEveryLineAndSaysWhereItIsWrong) {
  engine::testing::TempFolder folder;
  const auto file = folder.Path() / "Test.map";
  // The stream is a temporary, closed at the end of the statement, so the text is written out
  // before ReadFloorPlan opens the file.
  std::ofstream(file) << "map Test\ncell 1\nwall-height 3.8\nfence-height 1.1\ntrack-depth 0.9\nchunk 6\n"
                         "ceilings-under-floors\n"
                         "base A.json\nbase B.json\ntemplates T1.json\ntemplates T2.json\nmaterial wall Tiles\n"
                         "legend b bed\nmonsters-wait-at M\nset EnemyManager EnemyManager prison true\n"
                         "storey 0 at 0\n###\nend\n";
  auto plan = ReadFloorPlan(file);
  ASSERT_TRUE(plan);
  EXPECT_FLOAT_EQ(plan->fenceHeight, 1.1f);
  EXPECT_FLOAT_EQ(plan->trackDepth, 0.9f);
  EXPECT_EQ(plan->chunk, 6);
  EXPECT_TRUE(plan->ceilingsUnderFloors);
  EXPECT_EQ(plan->bases.size(), 2u);
  ASSERT_EQ(plan->templates.size(), 2u);
  // Names in the plan are taken relative to the plan's own folder, and repeated lines add up in
  // their order. Neither templates file exists here, so reading a plan does not depend on opening
  // them.
  EXPECT_EQ(plan->templates[1], folder.Path() / "T2.json");
  EXPECT_EQ(plan->materials.at("wall"), "Tiles");
  EXPECT_EQ(plan->legend.at('b'), "bed");
  EXPECT_EQ(plan->monstersWaitAt, 'M');
  ASSERT_EQ(plan->settings.size(), 1u);
  // The value is parsed as JSON, so this is a boolean and not the text "true"; the unfinished
  // {oops below is refused for the same reason.
  EXPECT_EQ(plan->settings[0].value, true);

  for (const char* bad : {"legend bb bed\n", "set EnemyManager EnemyManager prison {oops\n", "material wall\n",
                          "monsters-wait-at\n"}) {
    SCOPED_TRACE(bad);
    // Opening the stream empties the file, and "map Test" puts the bad line second, hence the 2 in
    // the expected message.
    std::ofstream(file) << "map Test\n" << bad << "storey 0 at 0\n###\nend\n";
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(ReadFloorPlan(file));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Test.map:2:"), std::string::npos);
  }
}

}  // namespace
}  // namespace mapgen
