/*
 * Makes the building from the plan, adjusts the hand-made base objects and joins the two. Writer
 * takes the storeys in order: it turns cells into boxes, lets the functions of Pieces.h add
 * stairs, strips, rails and markers, and remembers where the first marker of each character stood.
 * The base objects come after that, because the monsters' place is one of those positions. A
 * failure at any step gives no scene at all.
 */
#include "tools/mapgen/SceneWriter.h"

#include <cstdio>
#include <map>
#include <string>

#include "tools/mapgen/Pieces.h"

namespace mapgen {

namespace {

using nlohmann::json;

constexpr float kUnderside = 0.02f;  // m: the thickness of a ceiling under the storey above

constexpr Surface kSurfaces[] = {Surface::Floor, Surface::Floor2, Surface::Ground, Surface::Path, Surface::Track};

// The deepest storey sets the grid for all, so row 0 has the same Z on each and they line up: with
// 10 rows and a cell of 1.0 it starts at Z 9, even on a storey of 4 rows.
int DepthOf(const FloorPlan& plan) {
  int depth = 0;
  for (const auto& s : plan.storeys) depth = std::max(depth, s.Depth());
  return depth;
}

int WidthOf(const FloorPlan& plan) {
  int width = 0;
  for (const auto& s : plan.storeys) width = std::max(width, s.Width());
  return width;
}

class Writer {
 public:
  Writer(const FloorPlan& plan, Templates& templates)
      : plan_(plan), grid_(plan.cell, DepthOf(plan), plan.chunk), context_{plan, grid_, templates} {}

  // Call it in storey order: first_ is shared by the calls and keeps the first marker of a
  // character, so the earliest storey wins.
  std::optional<json> StoreyAt(size_t i) {
    const Storey& s = plan_.storeys[i];
    const Storey* above = i + 1 < plan_.storeys.size() ? &plan_.storeys[i + 1] : nullptr;
    const StoreyCells cells(s);
    json children = json::array();
    const bool built = Boxes("wall", s, [&](int x, int z) { return cells.At(x, z) == Cell::Wall; }, s.height,
                             s.height + plan_.wallHeight, children) &&
                       Slabs(s, cells, children) && Ceilings(s, cells, above, children) && Cliffs(i, children) &&
                       AddFencesAndBars(context_, s, children) && AddRailway(context_, s, children) &&
                       AddStairs(context_, s, above, children) && AddMarkers(context_, s, children, first_);
    if (!built) return std::nullopt;
    // AddMarkers writes paths through this name and the building's in BuildScene, so the spelling
    // has to agree in all three.
    return json{{"name", "Storey" + std::to_string(s.index)}, {"children", children}};
  }

  const FirstMarkers& First() const { return first_; }

 private:
  bool Boxes(const std::string& kind, const Storey& s, const std::function<bool(int, int)>& take, float y0, float y1,
             json& out) {
    for (const CellRect& r : grid_.Rectangles(WidthOf(plan_), s.Depth(), take)) {
      auto object = context_.templates.Geometry(kind, grid_.BoxOf(r, y0, y1));
      if (!object) return false;
      out.push_back(std::move(*object));
    }
    return true;
  }

  // A surface's height is the top of its slab. For a storey at 3.6 with a track-depth of 1.0,
  // floors fill 3.4 to 3.6 and the railway bed 2.4 to 2.6.
  bool Slabs(const Storey& s, const StoreyCells& cells, json& out) {
    for (Surface surface : kSurfaces) {
      auto on = [&](int x, int z) { return IsWalkableCell(cells.At(x, z)) && cells.SurfaceAt(x, z) == surface; };
      const float top = SurfaceHeight(plan_, s, surface);
      if (!Boxes(SurfaceKind(surface), s, on, top - kSlab, top, out)) return false;
    }
    return true;
  }

  // A roof where nothing stands above; under the storey above, when the plan asks, a ceiling's
  // face just below its floor, so a room shows a ceiling and not the boards of the room upstairs.
  bool Ceilings(const Storey& s, const StoreyCells& cells, const Storey* above, json& out) {
    // A hole above is not ' ', so a stairwell gets no roof; the next test keeps the underside out
    // of it too.
    auto roofed = [&](int x, int z) { return cells.Roofed(x, z) && (!above || above->At(x, z) == ' '); };
    auto covered = [&](int x, int z) {
      const Cell up = above ? CellOf(above->At(x, z)) : Cell::Nothing;
      return cells.Roofed(x, z) && cells.At(x, z) != Cell::Stair && up != Cell::Nothing && up != Cell::Hole;
    };
    // With a storey at 0.0, walls of 3.6 and the next storey at 3.8, that floor's slab fills 3.6
    // to 3.8 and the underside 3.58 to 3.6.
    const float top = s.height + plan_.wallHeight;
    return Boxes("ceiling", s, roofed, top, top + kSlab, out) &&
           (!plan_.ceilingsUnderFloors || Boxes("underside", s, covered, top - kUnderside, top, out));
  }

  // Whatever stands on a storey over nothing is held up by a cliff from the storey below it,
  // or from further down where that is empty too.
  bool Cliffs(size_t k, json& out) {
    if (k == 0) return true;
    const Storey& s = plan_.storeys[k];
    // Gives the lowest storey in the unbroken run of empty ones below this cell. If storeys 2 and
    // 1 are empty under storey 3 and 0 is not, j goes from 2 to 1.
    auto foot = [&](int x, int z) -> std::optional<size_t> {
      const Cell c = CellOf(s.At(x, z));
      if (c == Cell::Nothing || c == Cell::Hole || plan_.storeys[k - 1].At(x, z) != ' ') return std::nullopt;
      size_t j = k - 1;
      while (j > 0 && plan_.storeys[j - 1].At(x, z) == ' ') --j;
      return j;
    };
    // One pass for each foot, as a call to Boxes has a single bottom height. An empty optional
    // equals no j, so cells without a cliff drop out.
    for (size_t j = 0; j < k; ++j)
      if (!Boxes("cliff", s, [&](int x, int z) { return foot(x, z) == j; }, plan_.storeys[j].height - kSlab,
                 s.height - kSlab, out))
        return false;
    return true;
  }

  const FloorPlan& plan_;
  Grid grid_;
  // Refers to this object's own grid_, so a copied Writer would carry a context tied to the old
  // one.
  Context context_;
  FirstMarkers first_;
};

bool MonstersWaitAt(const FloorPlan& plan, const FirstMarkers& first, json& objects) {
  if (!plan.monstersWaitAt) return true;
  auto place = first.find(*plan.monstersWaitAt);
  if (place == first.end()) {
    std::fprintf(stderr, "mapgen: the monsters wait at '%c', which the plan does not have\n", *plan.monstersWaitAt);
    return false;
  }
  for (auto& object : objects)
    if (object.value("tag", "") == "Enemy") object["position"] = place->second;
  return true;
}

// "{map}" in a text of the base objects names this map, so a shared base can point into the
// map's own building ("{map}Building/Storey0/Player").
void NameTheMap(const std::string& name, json& value) {
  if (value.is_string()) {
    std::string text = value.get<std::string>();
    // Searching on after the inserted name keeps a map name that itself contains "{map}" from
    // being replaced without end.
    for (size_t at = text.find("{map}"); at != std::string::npos; at = text.find("{map}", at + name.size()))
      text.replace(at, 5, name);
    value = text;
  } else if (value.is_structured()) {
    for (auto& item : value) NameTheMap(name, item);
  }
}

bool ApplySettings(const FloorPlan& plan, json& objects) {
  for (const FieldSetting& setting : plan.settings) {
    json* component = nullptr;
    // Looks at top-level objects only; of several matches the last one is set.
    for (auto& object : objects)
      if (object.value("name", "") == setting.object && object.contains("components"))
        for (auto& c : object["components"])
          if (c.value("type", "") == setting.component) component = &c;
    if (!component) {
      std::fprintf(stderr, "mapgen: no base object '%s' with a %s to set '%s' on\n", setting.object.c_str(),
                   setting.component.c_str(), setting.field.c_str());
      return false;
    }
    (*component)["fields"][setting.field] = setting.value;
  }
  return true;
}

}  // namespace

std::optional<json> BuildScene(const FloorPlan& plan, const json& templates, const json& base) {
  Templates pieces(templates, plan);
  if (!pieces.Check()) return std::nullopt;
  Writer writer(plan, pieces);
  json storeys = json::array();
  for (size_t i = 0; i < plan.storeys.size(); ++i) {
    auto storey = writer.StoreyAt(i);
    if (!storey) return std::nullopt;
    storeys.push_back(std::move(*storey));
  }
  json objects = base.contains("objects") ? base["objects"] : json::array();
  // Comes before the settings, so a 'set' line must name an object as it reads with the map's name
  // filled in.
  NameTheMap(plan.name, objects);
  if (!MonstersWaitAt(plan, writer.First(), objects) || !ApplySettings(plan, objects)) return std::nullopt;
  // Added last, so neither the monsters' place nor the settings touch objects made from markers.
  objects.push_back({{"name", plan.name + "Building"}, {"children", storeys}});
  return json{{"objects", objects}};
}

}  // namespace mapgen
