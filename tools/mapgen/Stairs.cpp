#include <cmath>
#include <cstdio>
#include <map>

#include "tools/mapgen/Pieces.h"

namespace mapgen {

namespace {

constexpr float kStepRise = 0.2f;  // under the character's step height and the mesh's climb

using nlohmann::json;

// A flight climbing (dx, dz) from its lowest cell (x, z).
struct Flight {
  int x = 0, z = 0;
  int dx = 0, dz = 0;
  int length = 0;  // cells
};

bool IsWalkable(char c) { return IsWalkableCell(CellOf(c)); }

// The navigation mesh keeps a flight only when it is walled at both sides, on its storey and on
// the one above (where a fence or a railing will do: it stands above every step): an open side
// is a ledge, and the ledge and the agent's radius eat a one-metre flight whole. It is entered
// from a floor at its foot and left onto a floor at its top.
void WarnOfBadFlight(const Storey& s, const Storey& above, const Flight& f) {
  bool open = false;
  for (int i = 0; i < f.length; ++i) {
    const int cx = f.x + f.dx * i, cz = f.z + f.dz * i;
    if (above.At(cx, cz) != 'o' && above.At(cx, cz) != ' ')
      std::fprintf(stderr, "mapgen: warning: no stairwell above the stairs at column %d, row %d\n", cx, cz);
    for (int side : {-1, 1}) {
      const int wx = cx + f.dz * side, wz = cz + f.dx * side;
      if (open || (s.At(wx, wz) == '#' && (above.At(wx, wz) == '#' || above.At(wx, wz) == '='))) continue;
      open = true;
      std::fprintf(stderr,
                   "mapgen: warning: the stairs at column %d, row %d are not walled in at column %d, row %d, on "
                   "their storey and the one above (or fenced there)\n",
                   f.x, f.z, wx, wz);
    }
  }
  if (!IsWalkable(s.At(f.x - f.dx, f.z - f.dz)))
    std::fprintf(stderr, "mapgen: warning: the stairs at column %d, row %d have no floor at their foot\n", f.x, f.z);
  if (!IsWalkable(above.At(f.x + f.dx * f.length, f.z + f.dz * f.length)))
    std::fprintf(stderr, "mapgen: warning: the stairs at column %d, row %d land on no floor\n", f.x, f.z);
}

// The steps of a flight rising from `bottom` to `top`.
bool Steps(Context& context, float bottom, float top, const Flight& f, json& out) {
  const Grid& grid = context.grid;
  const float rise = top - bottom;
  const int steps = std::max(1, static_cast<int>(std::ceil(rise / kStepRise - 1e-4f)));
  const float tread = static_cast<float>(f.length) * grid.Cell() / static_cast<float>(steps);
  for (int i = 0; i < steps; ++i) {
    // Along the climb the step covers [i, i+1) treads from the flight's start edge.
    const float a = static_cast<float>(i) * tread, b = a + tread;
    const float stepTop = bottom + rise * static_cast<float>(i + 1) / static_cast<float>(steps);
    Box box{};
    if (f.dx != 0) {
      const float start = f.dx > 0 ? grid.X(f.x) : grid.X(f.x) + grid.Cell();
      const float e0 = start + f.dx * a, e1 = start + f.dx * b;
      box = {std::min(e0, e1), bottom, grid.Z(f.z), std::max(e0, e1), stepTop, grid.Z(f.z) + grid.Cell()};
    } else {
      const float start = f.dz > 0 ? grid.Z(f.z) + grid.Cell() : grid.Z(f.z);  // climbing south runs toward -Z
      const float e0 = start - f.dz * a, e1 = start - f.dz * b;
      box = {grid.X(f.x), bottom, std::min(e0, e1), grid.X(f.x) + grid.Cell(), stepTop, std::max(e0, e1)};
    }
    auto step = context.templates.Geometry("step", box);
    if (!step) return false;
    out.push_back(std::move(*step));
  }
  return true;
}

}  // namespace

bool AddStairs(Context& context, const Storey& s, const Storey* above, json& out) {
  std::map<std::pair<int, int>, bool> done;
  for (int z = 0; z < s.Depth(); ++z)
    for (int x = 0; x < s.Width(); ++x) {
      char c = s.At(x, z);
      if (!IsStairChar(c) || done[{x, z}]) continue;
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
      if (!Steps(context, s.height, above->height, f, out)) return false;
    }
  return true;
}

}  // namespace mapgen
