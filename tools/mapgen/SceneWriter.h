#pragma once
// Turns a floor plan into a scene file: boxes for floors, ground, walls, ceilings, cliffs and
// stair steps, strips of fences and bars, rails, one object for every marker, each made from
// its template, after the plan's hand-made objects.
#include <nlohmann/json.hpp>
#include <optional>

#include "tools/mapgen/FloorPlan.h"

namespace mapgen {

// Nothing, after printing why, when the templates or the plan do not fit together.
std::optional<nlohmann::json> BuildScene(const FloorPlan& plan, const nlohmann::json& templates,
                                         const nlohmann::json& base);

}  // namespace mapgen
