/*
 * Feeds small floor plans, drawn as rows of characters, to BuildScene and checks the JSON scene
 * that comes back. One character is one cell of 1 by 1: the column gives x, the row gives z, and
 * each further string list is a storey higher up. Plan wraps the rows into a FloorPlan, and Named
 * picks the resulting objects out of the scene by name prefix. Problems with stairs are read from
 * stderr, since they do not make BuildScene fail. The last two tests load the real Mansion.map
 * instead of a drawn plan.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tools/mapgen/FloorPlan.h"
#include "tools/mapgen/SceneWriter.h"

namespace mapgen {
namespace {

using nlohmann::json;

// "lift" raises a marker above the floor and "unique" keeps its bare name, without storey and
// number.
const json kTemplates = json::parse(R"({
  "geometry": {"wall": {}, "floor": {}, "ground": {}, "fence": {}, "cliff": {}, "ceiling": {}, "underside": {},
               "step": {}},
  "markers": {"B": {"name": "MoneyBag", "tag": "MoneyBag", "lift": 0.3}, "P": {"name": "Player", "unique": true}}})");

// Storeys lie 4 apart: walls of 3.8 plus the 0.2 slab of the floor above fill that height exactly.
FloorPlan Plan(std::vector<std::vector<std::string>> storeys) {
  FloorPlan plan;
  plan.name = "Test";
  plan.wallHeight = 3.8f;
  for (size_t i = 0; i < storeys.size(); ++i)
    plan.storeys.push_back({static_cast<int>(i), 4.f * static_cast<float>(i), storeys[i]});
  return plan;
}

// Returns copies in scene order, storey by storey. It looks only at direct children of a storey,
// so a marker's own children are not found.
std::vector<json> Named(const json& scene, const std::string& prefix) {
  std::vector<json> found;
  // The building must be the last entry of "objects", with the storeys as its children.
  for (const auto& storey : scene["objects"].back()["children"])
    for (const auto& o : storey["children"])
      if (o["name"].get<std::string>().rfind(prefix, 0) == 0) found.push_back(o);
  return found;
}

TEST(SceneWriterTest, MergesWallsAndFloorsIntoBoxes) {
  auto scene = BuildScene(Plan({{"#####", "#...#", "#####"}}), kTemplates, json::object());
  ASSERT_TRUE(scene);
  // Twelve wall cells become two long walls and two short ones; three floor cells one slab.
  EXPECT_EQ(Named(*scene, "Wall_").size(), 4u);
  auto floors = Named(*scene, "Floor_");
  ASSERT_EQ(floors.size(), 1u);
  EXPECT_EQ(floors[0]["scale"], json::array({3.0, 0.2, 1.0}));
  // The floor cells span x 1 to 4 and z 1 to 2, so the centre is 2.5 and 1.5. At y -0.1 a slab 0.2
  // thick has its top at exactly 0, where players and markers stand.
  EXPECT_EQ(floors[0]["position"], json::array({2.5, -0.1, 1.5}));
}

TEST(SceneWriterTest, MarkersStandOnTheirCellWithTheirTemplate) {
  auto scene = BuildScene(Plan({{"#####", "#B.P#", "#####"}}), kTemplates, json::object());
  ASSERT_TRUE(scene);
  auto bags = Named(*scene, "MoneyBag");
  ASSERT_EQ(bags.size(), 1u);
  EXPECT_EQ(bags[0]["name"], "MoneyBag_0_0");
  EXPECT_EQ(bags[0]["tag"], "MoneyBag");
  // Column 1, row 1 has its centre at 1.5, 1.5; the height is the template's lift.
  EXPECT_EQ(bags[0]["position"], json::array({1.5, 0.3, 1.5}));
  // The lift is used up in the position and must not leak into the scene object.
  EXPECT_FALSE(bags[0].contains("lift"));
  EXPECT_EQ(Named(*scene, "Player")[0]["name"], "Player");
}

// A portal's entry point is its own child: the template names it before the portal is numbered.
TEST(SceneWriterTest, MarkersPointAtTheirOwnChildren) {
  json templates = kTemplates;
  templates["markers"]["C"] = json::parse(R"({"name": "Portal", "face": "wall",
      "components": [{"type": "CharliePortal", "fields": {"entryPoint": "$self/EntryPoint", "note": "my $self"}}],
      "children": [{"name": "EntryPoint", "position": [0, 0, 1]}]})");
  auto scene = BuildScene(Plan({{"#####", "#C.C#", "#...#", "#####"}}), templates, json::object());
  ASSERT_TRUE(scene);
  auto portals = Named(*scene, "Portal");
  ASSERT_EQ(portals.size(), 2u);
  // The path is built from the plan's name "Test", the storey and the portal's number within it:
  // the second C gets 1.
  EXPECT_EQ(portals[1]["components"][0]["fields"]["entryPoint"], "TestBuilding/Storey0/Portal_0_1/EntryPoint");
  EXPECT_EQ(portals[1]["components"][0]["fields"]["note"], "my $self");  // only a leading "$self" is a path
}

TEST(SceneWriterTest, StairsRiseInStepsToTheStoreyAbove) {
  // The flight covers columns 2 to 5 and climbs towards the east; the o cells above leave the
  // opening for it.
  auto scene = BuildScene(Plan({{"##########", "#.>>>>...#", "##########"},
                                {"##########", "#.oooo...#", "##########"}}),
                          kTemplates, json::object());
  ASSERT_TRUE(scene);
  auto steps = Named(*scene, "Step_");
  ASSERT_EQ(steps.size(), 20u);  // 4 m in steps of 0.2 m
  // The last step reaches the upper floor and sits at the east end of the flight.
  EXPECT_FLOAT_EQ(steps.back()["scale"][1].get<float>(), 4.f);
  // Four cells shared by 20 steps give treads 0.2 deep, so the outer centres lie 0.1 inside the
  // ends of the flight, at 2.1 and 5.9.
  EXPECT_FLOAT_EQ(steps.back()["position"][0].get<float>(), 6.f - 0.1f);
  EXPECT_FLOAT_EQ(steps.front()["position"][0].get<float>(), 2.1f);
}

// Numbers start again at 0 on each storey, so the single bag upstairs is MoneyBag_1_0 and not
// MoneyBag_1_2.
TEST(SceneWriterTest, MarkersAreNumberedWithinTheirStorey) {
  auto scene = BuildScene(Plan({{"#####", "#BB.#", "#####"}, {"#####", "#.B.#", "#####"}}), kTemplates, json::object());
  ASSERT_TRUE(scene);
  std::vector<std::string> names;
  for (const auto& bag : Named(*scene, "MoneyBag")) names.push_back(bag["name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"MoneyBag_0_0", "MoneyBag_0_1", "MoneyBag_1_0"}));
}

// What mapgen says of a flight of stairs that the navigation mesh would lose.
std::string StairWarnings(std::vector<std::vector<std::string>> storeys) {
  ::testing::internal::CaptureStderr();
  // A flight with a warning still has to build. EXPECT rather than ASSERT, because the function
  // returns a value and the capture must be ended before the next one starts.
  EXPECT_TRUE(BuildScene(Plan(std::move(storeys)), kTemplates, json::object()));
  return ::testing::internal::GetCapturedStderr();
}

TEST(SceneWriterTest, WarnsOfFlightsTheNavigationMeshWouldLose) {
  struct Case {
    const char* what;
    std::vector<std::vector<std::string>> storeys;
    const char* warning;  // empty: none
  };
  // Columns and rows in the warnings count from 0, and the first offending cell is named: in the
  // last case the opening is missing at columns 3 and 4, and column 3 is reported. Both storeys
  // must close off the sides of a flight; a fence (=) above counts as well as a wall.
  const std::vector<Case> cases = {
      {"walled in, with a foot and a landing",
       {{"##########", "#.>>>>#..#", "##########"}, {"##########", "##oooo...#", "##########"}},
       ""},
      {"open at a side",
       {{"##########", "#.>>>>...#", "##########"}, {"##########", "##oooo...#", "#..##....#"}},
       "not walled in at column 2, row 2"},
      {"fenced above, as on a terrace",
       {{"##########", "#.>>>>#..#", "##########"}, {"=======,,,", "==oooo,,,,", "======,,,,"}},
       ""},
      {"walled only on its own storey",
       {{"##########", "#.>>>>#..#", "##########"}, {"#........#", "##oooo...#", "##########"}},
       "not walled in at column 2, row 0"},
      {"against a wall at its foot",
       {{"##########", "##>>>>#..#", "##########"}, {"##########", "##oooo...#", "##########"}},
       "no floor at their foot"},
      {"against a wall at its top",
       {{"##########", "#.>>>>#..#", "##########"}, {"##########", "##oooo#..#", "##########"}},
       "land on no floor"},
      {"under a floor",
       {{"##########", "#.>>>>#..#", "##########"}, {"##########", "##o..o...#", "##########"}},
       "no stairwell above the stairs at column 3, row 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string said = StairWarnings(c.storeys);
    // Searching for an empty text succeeds in any string, so the quiet cases need an exact
    // comparison.
    if (*c.warning == '\0')
      EXPECT_EQ(said, "");
    else
      EXPECT_NE(said.find(c.warning), std::string::npos) << said;
  }
}

TEST(SceneWriterTest, RefusesStairsOnTheTopStoreyAndUnknownMarkers) {
  // The only storey is also the top one, so the stairs have nowhere to lead.
  EXPECT_FALSE(BuildScene(Plan({{"#>#"}}), kTemplates, json::object()));
  // Q has no entry among the markers of kTemplates.
  EXPECT_FALSE(BuildScene(Plan({{"#Q#"}}), kTemplates, json::object()));
}

TEST(SceneWriterTest, TheMansionPlanHasItsPlaces) {
  auto plan = ReadFloorPlan(std::filesystem::path(HORROR_MAPS_DIR) / "Mansion.map");
  ASSERT_TRUE(plan);
  // Stops the test here on a wrong number of storeys, since count indexes them unchecked.
  ASSERT_EQ(plan->storeys.size(), 3u);
  auto count = [&](int storey, char c) {
    int n = 0;
    for (const auto& row : plan->storeys[static_cast<size_t>(storey)].rows) n += static_cast<int>(std::count(row.begin(), row.end(), c));
    return n;
  };
  // Lower bounds let the map gain bags freely, while the P and X below must stay single on the
  // ground storey.
  EXPECT_GE(count(0, 'B'), 12);
  EXPECT_GE(count(1, 'B'), 6);
  EXPECT_GE(count(2, 'B'), 12);
  EXPECT_EQ(count(0, 'P'), 1);
  EXPECT_EQ(count(0, 'X'), 1);
  for (int storey = 0; storey < 3; ++storey) EXPECT_GE(count(storey, 'N'), 1) << "storey " << storey;
}

TEST(SceneWriterTest, EveryFlightOfTheMansionIsWalledInWithAFootAndALanding) {
  auto plan = ReadFloorPlan(std::filesystem::path(HORROR_MAPS_DIR) / "Mansion.map");
  ASSERT_TRUE(plan);
  // Uses the templates the plan itself names, not kTemplates. If the file cannot be opened,
  // json::parse throws and the test fails.
  std::ifstream templates(plan->templates.front());
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(BuildScene(*plan, json::parse(templates), json::object()));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace mapgen
