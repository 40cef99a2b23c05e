#include "tools/mapgen/SceneWriter.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace mapgen {

namespace {

constexpr float kSlab = 0.2f;      // thickness of floors and ceilings
constexpr float kStepRise = 0.2f;  // under the character's step height and the mesh's climb

using nlohmann::json;

struct Box {
  float x0, y0, z0, x1, y1, z1;  // world corners, min then max
};

// A flight climbing (dx, dz) from its lowest cell (x, z).
struct Flight {
  int x = 0, z = 0;
  int dx = 0, dz = 0;
  int length = 0;  // cells
};

bool IsStair(char c) { return c == '>' || c == '<' || c == '^' || c == 'v'; }
bool IsWalkable(char c) { return c != ' ' && c != '#' && c != 'o'; }

// Millimetres are plenty, and short numbers keep the scene file readable.
double Round(float v) { return std::round(static_cast<double>(v) * 1000.0) / 1000.0; }

json Vec(float x, float y, float z) { return json::array({Round(x), Round(y), Round(z)}); }

class Writer {
 public:
  Writer(const FloorPlan& plan, const json& templates) : plan_(plan), templates_(templates) {
    for (const auto& s : plan.storeys) depth_ = std::max(depth_, s.Depth());
  }

  std::optional<json> Storey(const mapgen::Storey& s, const mapgen::Storey* above) {
    json children = json::array();
    auto add = [&](std::optional<json> object) {
      if (!object) return false;
      children.push_back(std::move(*object));
      return true;
    };
    for (const Box& b : Rectangles(s, [](char c) { return c == '#'; }, s.height, s.height + plan_.wallHeight))
      if (!add(Geometry("wall", b))) return std::nullopt;
    for (const Box& b : Rectangles(s, IsWalkable, s.height - kSlab, s.height))
      if (!add(Geometry("floor", b))) return std::nullopt;
    auto roofed = [&](int x, int z) { return s.At(x, z) != ' ' && (!above || above->At(x, z) == ' '); };
    for (const Box& b : RectanglesWhere(s, roofed, s.height + plan_.wallHeight, s.height + plan_.wallHeight + kSlab))
      if (!add(Geometry("ceiling", b))) return std::nullopt;
    if (!Stairs(s, above, children)) return std::nullopt;
    if (!Markers(s, children)) return std::nullopt;
    return json{{"name", "Storey" + std::to_string(s.index)}, {"children", children}};
  }

 private:
  // World X of a cell's west edge and Z of its south edge.
  float X(int x) const { return static_cast<float>(x) * plan_.cell; }
  float Z(int z) const { return static_cast<float>(depth_ - 1 - z) * plan_.cell; }

  template <class Pred>
  std::vector<Box> RectanglesWhere(const mapgen::Storey& s, Pred take, float y0, float y1) const {
    // Greedy merge: grow right, then down, over cells not yet covered.
    std::vector<Box> boxes;
    std::map<std::pair<int, int>, bool> used;
    for (int z = 0; z < s.Depth(); ++z)
      for (int x = 0; x < s.Width(); ++x) {
        auto free = [&](int cx, int cz) { return take(cx, cz) && !used[{cx, cz}]; };
        if (!free(x, z)) continue;
        int x1 = x;
        while (free(x1 + 1, z)) ++x1;
        int z1 = z;
        auto rowFree = [&](int cz) {
          for (int cx = x; cx <= x1; ++cx)
            if (!free(cx, cz)) return false;
          return true;
        };
        while (z1 + 1 < s.Depth() && rowFree(z1 + 1)) ++z1;
        for (int cz = z; cz <= z1; ++cz)
          for (int cx = x; cx <= x1; ++cx) used[{cx, cz}] = true;
        boxes.push_back({X(x), y0, Z(z1), X(x1 + 1), y1, Z(z) + plan_.cell});
      }
    return boxes;
  }

  template <class CellPred>
  std::vector<Box> Rectangles(const mapgen::Storey& s, CellPred take, float y0, float y1) const {
    return RectanglesWhere(s, [&](int x, int z) { return take(s.At(x, z)); }, y0, y1);
  }

  std::optional<json> FromTemplate(const char* group, const std::string& key) const {
    const json* t = nullptr;
    if (templates_.contains(group) && templates_[group].contains(key)) t = &templates_[group][key];
    if (!t) {
      std::fprintf(stderr, "mapgen: no template %s.'%s'\n", group, key.c_str());
      return std::nullopt;
    }
    return *t;
  }

  std::optional<json> Geometry(const char* kind, const Box& b) {
    auto object = FromTemplate("geometry", kind);
    if (!object) return std::nullopt;
    (*object)["name"] = std::string(1, static_cast<char>(std::toupper(kind[0]))) + (kind + 1) + "_" +
                        std::to_string(count_[kind]++);
    (*object)["position"] = Vec((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2, (b.z0 + b.z1) / 2);
    (*object)["scale"] = Vec(b.x1 - b.x0, b.y1 - b.y0, b.z1 - b.z0);
    return object;
  }

  bool Stairs(const mapgen::Storey& s, const mapgen::Storey* above, json& out);
  // The steps of a flight rising from `bottom` to `top`.
  bool Steps(float bottom, float top, const Flight& f, json& out);
  bool Markers(const mapgen::Storey& s, json& out);

  const FloorPlan& plan_;
  const json& templates_;
  int depth_ = 0;
  std::map<std::string, int> count_;
};

// The navigation mesh keeps a flight only when it is walled at both sides, on its storey and on
// the one above: an open side is a ledge, and the ledge and the agent's radius eat a one-metre
// flight whole. It is entered from a floor at its foot and left onto a floor at its top.
void WarnOfBadFlight(const mapgen::Storey& s, const mapgen::Storey& above, const Flight& f) {
  bool open = false;
  for (int i = 0; i < f.length; ++i) {
    const int cx = f.x + f.dx * i, cz = f.z + f.dz * i;
    if (above.At(cx, cz) != 'o' && above.At(cx, cz) != ' ')
      std::fprintf(stderr, "mapgen: warning: no stairwell above the stairs at column %d, row %d\n", cx, cz);
    for (int side : {-1, 1}) {
      const int wx = cx + f.dz * side, wz = cz + f.dx * side;
      if (open || (s.At(wx, wz) == '#' && above.At(wx, wz) == '#')) continue;
      open = true;
      std::fprintf(stderr,
                   "mapgen: warning: the stairs at column %d, row %d are not walled in at column %d, row %d, on "
                   "their storey and the one above\n",
                   f.x, f.z, wx, wz);
    }
  }
  if (!IsWalkable(s.At(f.x - f.dx, f.z - f.dz)))
    std::fprintf(stderr, "mapgen: warning: the stairs at column %d, row %d have no floor at their foot\n", f.x, f.z);
  if (!IsWalkable(above.At(f.x + f.dx * f.length, f.z + f.dz * f.length)))
    std::fprintf(stderr, "mapgen: warning: the stairs at column %d, row %d land on no floor\n", f.x, f.z);
}

bool Writer::Stairs(const mapgen::Storey& s, const mapgen::Storey* above, json& out) {
  std::map<std::pair<int, int>, bool> done;
  for (int z = 0; z < s.Depth(); ++z)
    for (int x = 0; x < s.Width(); ++x) {
      char c = s.At(x, z);
      if (!IsStair(c) || done[{x, z}]) continue;
      if (!above) {
        std::fprintf(stderr, "mapgen: stairs on the top storey %d at column %d, row %d\n", s.index, x, z);
        return false;
      }
      // Rows run southward.
      Flight f{.x = x, .z = z, .dx = c == '>' ? 1 : c == '<' ? -1 : 0, .dz = c == 'v' ? 1 : c == '^' ? -1 : 0};
      // The flight starts at its lowest cell: walk back against the climb.
      while (s.At(f.x - f.dx, f.z - f.dz) == c) f.x -= f.dx, f.z -= f.dz;
      for (; s.At(f.x + f.dx * f.length, f.z + f.dz * f.length) == c; ++f.length)
        done[{f.x + f.dx * f.length, f.z + f.dz * f.length}] = true;
      WarnOfBadFlight(s, *above, f);
      if (!Steps(s.height, above->height, f, out)) return false;
    }
  return true;
}

bool Writer::Steps(float bottom, float top, const Flight& f, json& out) {
  const float rise = top - bottom;
  const int steps = std::max(1, static_cast<int>(std::ceil(rise / kStepRise - 1e-4f)));
  const float tread = static_cast<float>(f.length) * plan_.cell / static_cast<float>(steps);
  for (int i = 0; i < steps; ++i) {
    // Along the climb the step covers [i, i+1) treads from the flight's start edge.
    const float a = static_cast<float>(i) * tread, b = a + tread;
    const float stepTop = bottom + rise * static_cast<float>(i + 1) / static_cast<float>(steps);
    Box box{};
    if (f.dx != 0) {
      const float start = f.dx > 0 ? X(f.x) : X(f.x) + plan_.cell;
      const float e0 = start + f.dx * a, e1 = start + f.dx * b;
      box = {std::min(e0, e1), bottom, Z(f.z), std::max(e0, e1), stepTop, Z(f.z) + plan_.cell};
    } else {
      const float start = f.dz > 0 ? Z(f.z) + plan_.cell : Z(f.z);  // climbing south runs toward -Z
      const float e0 = start - f.dz * a, e1 = start - f.dz * b;
      box = {X(f.x), bottom, std::min(e0, e1), X(f.x) + plan_.cell, stepTop, std::max(e0, e1)};
    }
    auto step = Geometry("step", box);
    if (!step) return false;
    out.push_back(std::move(*step));
  }
  return true;
}

bool Writer::Markers(const mapgen::Storey& s, json& out) {
  std::map<std::string, int> numbered;
  for (int z = 0; z < s.Depth(); ++z)
    for (int x = 0; x < s.Width(); ++x) {
      char c = s.At(x, z);
      if (c == ' ' || c == '#' || c == '.' || c == 'o' || IsStair(c)) continue;
      auto object = FromTemplate("markers", std::string(1, c));
      if (!object) return false;
      const float lift = object->value("lift", 0.f);
      object->erase("lift");
      const bool unique = object->value("unique", false);
      object->erase("unique");
      std::string name = object->value("name", std::string("Marker"));
      // Numbered within the storey, so a marker added on one storey renames none on another.
      if (!unique) name += "_" + std::to_string(s.index) + "_" + std::to_string(numbered[name]++);
      (*object)["name"] = name;
      (*object)["position"] = Vec(X(x) + plan_.cell / 2, s.height + lift, Z(z) + plan_.cell / 2);
      out.push_back(std::move(*object));
    }
  return true;
}

}  // namespace

std::optional<json> BuildScene(const FloorPlan& plan, const json& templates, const json& base) {
  Writer writer(plan, templates);
  json storeys = json::array();
  for (size_t i = 0; i < plan.storeys.size(); ++i) {
    const mapgen::Storey* above = i + 1 < plan.storeys.size() ? &plan.storeys[i + 1] : nullptr;
    auto storey = writer.Storey(plan.storeys[i], above);
    if (!storey) return std::nullopt;
    storeys.push_back(std::move(*storey));
  }
  json objects = base.contains("objects") ? base["objects"] : json::array();
  objects.push_back({{"name", plan.name + "Building"}, {"children", storeys}});
  return json{{"objects", objects}};
}

}  // namespace mapgen
