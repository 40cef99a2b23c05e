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
  bool Markers(const mapgen::Storey& s, json& out);

  const FloorPlan& plan_;
  const json& templates_;
  int depth_ = 0;
  std::map<std::string, int> count_;
};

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
      const int dx = c == '>' ? 1 : c == '<' ? -1 : 0;
      const int dz = c == 'v' ? 1 : c == '^' ? -1 : 0;  // rows run southward
      // The flight starts at its lowest cell: walk back against the climb.
      int sx = x, sz = z;
      while (s.At(sx - dx, sz - dz) == c) sx -= dx, sz -= dz;
      int length = 0;
      for (int cx = sx, cz = sz; s.At(cx, cz) == c; cx += dx, cz += dz, ++length) {
        done[{cx, cz}] = true;
        if (above->At(cx, cz) != 'o' && above->At(cx, cz) != ' ')
          std::fprintf(stderr, "mapgen: warning: no stairwell above the stairs at column %d, row %d\n", cx, cz);
      }
      if (!IsWalkable(above->At(sx + dx * length, sz + dz * length)))
        std::fprintf(stderr, "mapgen: warning: the stairs at column %d, row %d land on no floor\n", sx, sz);
      const float rise = above->height - s.height;
      const int steps = std::max(1, static_cast<int>(std::ceil(rise / kStepRise - 1e-4f)));
      const float tread = static_cast<float>(length) * plan_.cell / static_cast<float>(steps);
      for (int i = 0; i < steps; ++i) {
        // Along the climb the step covers [i, i+1) treads from the flight's start edge.
        const float a = static_cast<float>(i) * tread, b = a + tread;
        const float top = s.height + rise * static_cast<float>(i + 1) / static_cast<float>(steps);
        Box box{};
        if (dx != 0) {
          float start = dx > 0 ? X(sx) : X(sx) + plan_.cell;
          float e0 = start + dx * a, e1 = start + dx * b;
          box = {std::min(e0, e1), s.height, Z(sz), std::max(e0, e1), top, Z(sz) + plan_.cell};
        } else {
          float start = dz > 0 ? Z(sz) + plan_.cell : Z(sz);  // climbing south runs toward -Z
          float e0 = start - dz * a, e1 = start - dz * b;
          box = {X(sx), s.height, std::min(e0, e1), X(sx) + plan_.cell, top, std::max(e0, e1)};
        }
        auto step = Geometry("step", box);
        if (!step) return false;
        out.push_back(std::move(*step));
      }
    }
  return true;
}

bool Writer::Markers(const mapgen::Storey& s, json& out) {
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
      if (!unique) name += "_" + std::to_string(s.index) + "_" + std::to_string(count_[name]++);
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
