#pragma once
// The objects a plan is made of: geometry pieces by kind ("wall", "floor", ...), markers by
// character ("markers"), and named props ("props") that the plan's legend gives a character.
#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>

#include "tools/mapgen/FloorPlan.h"
#include "tools/mapgen/Grid.h"

namespace mapgen {

class Templates {
 public:
  Templates(const nlohmann::json& library, const FloorPlan& plan) : library_(library), plan_(plan) {}

  // False, after printing why, when a material of the plan names a kind that draws nothing, or
  // a legend names a prop that does not exist.
  bool Check() const;

  // A piece of geometry covering `box`: the kind's template with the plan's material, named
  // after the kind and numbered ("Wall_0", "Floor2_3").
  std::optional<nlohmann::json> Geometry(const std::string& kind, const Box& box);
  // What a marker character becomes, before it is placed.
  std::optional<nlohmann::json> Marker(char c) const;

 private:
  const nlohmann::json* Find(const char* group, const std::string& key) const;
  std::optional<nlohmann::json> Get(const char* group, const std::string& key) const;

  const nlohmann::json& library_;
  const FloorPlan& plan_;
  std::map<std::string, int> count_;
};

// Every template file of the plan as one library: a later file's entry replaces an earlier
// one's of the same group and key.
nlohmann::json MergeTemplates(const std::vector<nlohmann::json>& files);

nlohmann::json Vec(float x, float y, float z);

}  // namespace mapgen
