#pragma once
// The parts of a storey that are more than a box per run of cells: stairs, fences and bars,
// the railway's rails and platform edges, and the markers.
#include <nlohmann/json.hpp>

#include <map>

#include "tools/mapgen/Cells.h"
#include "tools/mapgen/FloorPlan.h"
#include "tools/mapgen/Grid.h"
#include "tools/mapgen/Templates.h"

namespace mapgen {

constexpr float kSlab = 0.2f;  // thickness of floors and ceilings

struct Context {
  const FloorPlan& plan;
  const Grid& grid;
  Templates& templates;
};

// Each appends its objects to `out` (a JSON array) and is false, after printing why, when a
// template is missing or the plan cannot be built.
bool AddStairs(Context& context, const Storey& storey, const Storey* above, nlohmann::json& out);
bool AddFencesAndBars(Context& context, const Storey& storey, nlohmann::json& out);
bool AddRailway(Context& context, const Storey& storey, nlohmann::json& out);

// Where the first marker of each character was put, for what the plan places beside it.
using FirstMarkers = std::map<char, nlohmann::json>;
bool AddMarkers(Context& context, const Storey& storey, nlohmann::json& out, FirstMarkers& first);

// The height of a storey's slab under a cell: its floor, or the railway bed below it.
float SurfaceHeight(const FloorPlan& plan, const Storey& storey, Surface surface);

}  // namespace mapgen
