// Markers: one object per marker cell, made from its template, standing on its cell's ground
// and turned as its template asks.
//
// Template keys read here and left out of the scene:
//   "lift": 0.25           metres above the ground it stands on
//   "unique": true         named as the template says, not numbered
//   "face": "wall"         its back to the wall beside it ("against-wall": its depth in metres
//                          puts it flush with that wall)
//   "face": "open"         looking down the longest straight way from its cell
//   "face": "along-wall"   set in a wall's line, across the way through it (doors, gates)
// Any string of the template that starts with "$self" has it replaced by the marker's own path
// ("$self/EntryPoint"), so a template can point its fields at its own children.
#include <array>
#include <cstdio>

#include "tools/mapgen/Pieces.h"

namespace mapgen {

namespace {

using nlohmann::json;

struct Direction {
  int dx, dz;   // cells: rows run south
  float yaw;    // degrees that turn +Z toward this direction
};

// North, east, south, west.
constexpr std::array<Direction, 4> kDirections{{{0, -1, 0.f}, {1, 0, 90.f}, {0, 1, 180.f}, {-1, 0, 270.f}}};

void BindSelf(json& value, const std::string& path) {
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    if (text == "$self" || text.starts_with("$self/")) value = path + text.substr(5);
  } else if (value.is_structured()) {
    for (auto& item : value) BindSelf(item, path);
  }
}

bool IsWallLike(Cell c) { return c == Cell::Wall || c == Cell::Bars; }

bool IsOpen(Cell c) { return IsWalkableCell(c) && c != Cell::Fence && c != Cell::Bars && c != Cell::Stair; }

// The first side with a wall, or none.
std::optional<Direction> WallBeside(const StoreyCells& cells, int x, int z) {
  for (const Direction& d : kDirections)
    if (IsWallLike(cells.At(x + d.dx, z + d.dz))) return d;
  return std::nullopt;
}

Direction LongestWay(const StoreyCells& cells, int x, int z) {
  Direction best = kDirections[0];
  int bestRun = -1;
  for (const Direction& d : kDirections) {
    int run = 0;
    while (run < 256 && IsOpen(cells.At(x + d.dx * (run + 1), z + d.dz * (run + 1)))) ++run;
    if (run > bestRun) best = d, bestRun = run;
  }
  return best;
}

class MarkerPlacer {
 public:
  MarkerPlacer(Context& context, const Storey& storey) : context_(context), storey_(storey), cells_(storey) {}

  std::optional<json> Place(char c, int x, int z) {
    auto object = context_.templates.Marker(c);
    if (!object) return std::nullopt;
    const float lift = Take<float>(*object, "lift", 0.f);
    const bool unique = Take<bool>(*object, "unique", false);
    const std::string face = Take<std::string>(*object, "face", "");
    const float depth = Take<float>(*object, "against-wall", 0.f);
    std::string name = object->value("name", std::string("Marker"));
    // Numbered within the storey, so a marker added on one storey renames none on another.
    if (!unique) name += "_" + std::to_string(storey_.index) + "_" + std::to_string(numbered_[name]++);
    (*object)["name"] = name;
    const Grid& grid = context_.grid;
    float px = grid.CentreX(x), pz = grid.CentreZ(z);
    std::optional<float> yaw;
    if (face == "wall") {
      if (auto wall = WallBeside(cells_, x, z)) {
        yaw = wall->yaw + 180.f;
        if (depth > 0.f) {
          const float shift = (grid.Cell() - depth) / 2;
          px += static_cast<float>(wall->dx) * shift, pz -= static_cast<float>(wall->dz) * shift;
        }
      }
    } else if (face == "open") {
      yaw = LongestWay(cells_, x, z).yaw;
    } else if (face == "along-wall") {
      yaw = IsWallLike(cells_.At(x - 1, z)) || IsWallLike(cells_.At(x + 1, z)) ? 0.f : 90.f;
    } else if (!face.empty()) {
      std::fprintf(stderr, "mapgen: the template of '%c' faces '%s', which is no way to face\n", c, face.c_str());
      return std::nullopt;
    }
    if (yaw) Turn(*object, *yaw);
    const float ground = SurfaceHeight(context_.plan, storey_, cells_.SurfaceAt(x, z));
    (*object)["position"] = Vec(px, ground + lift, pz);
    BindSelf(*object, context_.plan.name + "Building/Storey" + std::to_string(storey_.index) + "/" + name);
    return object;
  }

 private:
  template <class T>
  static T Take(json& object, const char* key, T fallback) {
    T value = object.value(key, fallback);
    object.erase(key);
    return value;
  }

  static void Turn(json& object, float yaw) {
    json rotation = object.value("rotation", json::array({0, 0, 0}));
    while (yaw >= 360.f) yaw -= 360.f;
    rotation[1] = yaw;
    object["rotation"] = rotation;
  }

  Context& context_;
  const Storey& storey_;
  StoreyCells cells_;
  std::map<std::string, int> numbered_;
};

}  // namespace

bool AddMarkers(Context& context, const Storey& s, json& out, FirstMarkers& first) {
  MarkerPlacer placer(context, s);
  for (int z = 0; z < s.Depth(); ++z)
    for (int x = 0; x < s.Width(); ++x) {
      const char c = s.At(x, z);
      if (CellOf(c) != Cell::Marker) continue;
      auto object = placer.Place(c, x, z);
      if (!object) return false;
      first.try_emplace(c, (*object)["position"]);
      out.push_back(std::move(*object));
    }
  return true;
}

}  // namespace mapgen
