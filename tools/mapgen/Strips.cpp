// Fences and bars: thin strips along their line of cells that meet at corners and run into
// walls; railway beds: two rails along each run and platform edges down to the bed.
#include "tools/mapgen/Pieces.h"

namespace mapgen {

namespace {

using nlohmann::json;

constexpr float kFenceThickness = 0.15f;  // m
constexpr float kBarsThickness = 0.1f;    // m of the bars' collider
constexpr float kBarSpacing = 0.2f;       // m between the middles of two bars
constexpr float kBarWidth = 0.05f;        // m
constexpr float kRailWidth = 0.08f;       // m
constexpr float kRailHeight = 0.12f;      // m

// A strip's footprint across one axis: where it begins and ends in the world.
struct Span {
  float a, b;
};

class Strips {
 public:
  Strips(Context& context, const Storey& storey, Cell kind, float thickness)
      : context_(context), grid_(context.grid), storey_(storey), cells_(storey), kind_(kind), t_(thickness) {}

  // The world footprint of a run of cells: long along its line, `t_` across it. A block of
  // cells two or more wide both ways stays a block.
  Box Footprint(const CellRect& r, float y0, float y1, bool& alongX) const {
    alongX = r.Depth() == 1 && (r.Width() > 1 || Is(r.x0 - 1, r.z0, kind_) || Is(r.x0 + 1, r.z0, kind_) ||
                                cells_.At(r.x0 - 1, r.z0) == Cell::Wall || cells_.At(r.x0 + 1, r.z0) == Cell::Wall);
    const bool alongZ = !alongX && r.Width() == 1;
    Box box = grid_.BoxOf(r, y0, y1);
    if (alongX) {
      const Span x = Ends(r.x0, r.x1, r.z0, true);
      box.x0 = x.a, box.x1 = x.b;
      box.z0 = grid_.CentreZ(r.z0) - t_ / 2, box.z1 = grid_.CentreZ(r.z0) + t_ / 2;
    } else if (alongZ) {
      const Span z = Ends(r.z0, r.z1, r.x0, false);
      // Rows run south, so the first row is the northern end: the larger Z.
      box.z0 = z.b, box.z1 = z.a;
      box.x0 = grid_.CentreX(r.x0) - t_ / 2, box.x1 = grid_.CentreX(r.x0) + t_ / 2;
    }
    return box;
  }

  std::vector<CellRect> Runs() const {
    return grid_.Rectangles(storey_.Width(), storey_.Depth(), [&](int x, int z) { return cells_.At(x, z) == kind_; });
  }

 private:
  bool Is(int x, int z, Cell cell) const { return cells_.At(x, z) == cell; }

  // The two ends of a run from cell `first` to cell `last` along one axis at `across` on the
  // other. Each end reaches into the middle of a strip that it meets, stops at a wall, turns a
  // corner at the middle of its last cell, or ends at the cell's edge.
  Span Ends(int first, int last, int across, bool alongX) const {
    auto at = [&](int along, int off) {
      return alongX ? cells_.At(along, across + off) : cells_.At(across + off, along);
    };
    auto centre = [&](int along) { return alongX ? grid_.CentreX(along) : grid_.CentreZ(along); };
    auto edge = [&](int along, bool low) {
      // Along Z the first row is the northern one: its world edge is the high one.
      if (alongX) return low ? grid_.X(along) : grid_.X(along) + grid_.Cell();
      return low ? grid_.Z(along) + grid_.Cell() : grid_.Z(along);
    };
    const float sign = alongX ? 1.f : -1.f;  // world direction of growing `along`
    auto end = [&](int cell, int step) {
      const Cell beyond = at(cell + step, 0);
      const bool low = step < 0;
      if (beyond == kind_) return centre(cell + step) + sign * static_cast<float>(step) * t_ / 2;
      if (beyond == Cell::Wall) return edge(cell, low);
      if (at(cell, -1) == kind_ || at(cell, 1) == kind_) return centre(cell) + sign * static_cast<float>(step) * t_ / 2;
      return edge(cell, low);
    };
    return {end(first, -1), end(last, 1)};
  }

  Context& context_;
  const Grid& grid_;
  const Storey& storey_;
  StoreyCells cells_;
  Cell kind_;
  float t_;
};

bool AddFences(Context& context, const Storey& s, json& out) {
  Strips strips(context, s, Cell::Fence, kFenceThickness);
  for (const CellRect& r : strips.Runs()) {
    bool alongX = false;
    auto fence = context.templates.Geometry("fence", strips.Footprint(r, s.height, s.height + context.plan.fenceHeight, alongX));
    if (!fence) return false;
    out.push_back(std::move(*fence));
  }
  return true;
}

// A row of upright bars over the strip, with a rail along its top and its foot.
bool AddBarsOf(Context& context, const Box& box, bool alongX, json& out) {
  const float length = alongX ? box.x1 - box.x0 : box.z1 - box.z0;
  const int count = std::max(1, static_cast<int>(std::lround(length / kBarSpacing)));
  const float height = box.y1 - box.y0;
  const float midX = (box.x0 + box.x1) / 2, midZ = (box.z0 + box.z1) / 2;
  for (int i = 0; i < count; ++i) {
    const float along = (static_cast<float>(i) + 0.5f) * length / static_cast<float>(count);
    const float x = alongX ? box.x0 + along : midX, z = alongX ? midZ : box.z0 + along;
    auto bar = context.templates.Geometry("bar", {x - kBarWidth, box.y0, z - kBarWidth, x + kBarWidth, box.y1, z + kBarWidth});
    if (!bar) return false;
    // The cylinder is two units tall and one across.
    (*bar)["scale"] = Vec(kBarWidth, height / 2, kBarWidth);
    out.push_back(std::move(*bar));
  }
  for (float y : {box.y0 + kBarWidth, box.y1 - kBarWidth}) {
    auto rail = context.templates.Geometry("bar", {box.x0, y, box.z0, box.x1, y, box.z1});
    if (!rail) return false;
    (*rail)["scale"] = Vec(kBarWidth, length / 2, kBarWidth);
    (*rail)["rotation"] = alongX ? Vec(0, 0, 90) : Vec(90, 0, 0);
    out.push_back(std::move(*rail));
  }
  return true;
}

bool AddBars(Context& context, const Storey& s, json& out) {
  Strips strips(context, s, Cell::Bars, kBarsThickness);
  for (const CellRect& r : strips.Runs()) {
    bool alongX = false;
    const Box box = strips.Footprint(r, s.height, s.height + context.plan.wallHeight, alongX);
    auto bars = context.templates.Geometry("bars", box);
    if (!bars) return false;
    out.push_back(std::move(*bars));
    if (!AddBarsOf(context, box, alongX || r.Width() > r.Depth(), out)) return false;
  }
  return true;
}

}  // namespace

bool AddFencesAndBars(Context& context, const Storey& s, json& out) {
  return AddFences(context, s, out) && AddBars(context, s, out);
}

bool AddRailway(Context& context, const Storey& s, json& out) {
  const Grid& grid = context.grid;
  const StoreyCells cells(s);
  const float bed = SurfaceHeight(context.plan, s, Surface::Track);
  auto track = [&](int x, int z) { return cells.At(x, z) == Cell::Track; };
  for (const CellRect& r : grid.Rectangles(s.Width(), s.Depth(), track)) {
    const Box run = grid.BoxOf(r, bed, bed + kRailHeight);
    const bool alongX = r.Width() >= r.Depth();
    for (float share : {0.25f, 0.75f}) {
      Box rail = run;
      if (alongX) {
        const float z = run.z0 + (run.z1 - run.z0) * share;
        rail.z0 = z - kRailWidth / 2, rail.z1 = z + kRailWidth / 2;
      } else {
        const float x = run.x0 + (run.x1 - run.x0) * share;
        rail.x0 = x - kRailWidth / 2, rail.x1 = x + kRailWidth / 2;
      }
      auto piece = context.templates.Geometry("rail", rail);
      if (!piece) return false;
      out.push_back(std::move(*piece));
    }
  }
  // The sides of the bed: whatever stands beside it reaches down to it.
  auto beside = [&](int x, int z) {
    const Cell c = cells.At(x, z);
    if (c == Cell::Track || c == Cell::Nothing || c == Cell::Hole) return false;
    return track(x - 1, z) || track(x + 1, z) || track(x, z - 1) || track(x, z + 1);
  };
  for (const CellRect& r : grid.Rectangles(s.Width(), s.Depth(), beside)) {
    auto edge = context.templates.Geometry("platform", grid.BoxOf(r, bed, s.height - kSlab));
    if (!edge) return false;
    out.push_back(std::move(*edge));
  }
  return true;
}

float SurfaceHeight(const FloorPlan& plan, const Storey& storey, Surface surface) {
  return surface == Surface::Track ? storey.height - plan.trackDepth : storey.height;
}

}  // namespace mapgen
