#pragma once
// What each character of a floor plan is, and what a cell stands on.
#include "tools/mapgen/FloorPlan.h"

namespace mapgen {

enum class Cell { Nothing, Wall, Floor, Floor2, Ground, Path, Fence, Bars, Track, Hole, Stair, Marker };

Cell CellOf(char c);

// The slabs a cell can stand on, in the order that breaks a tie between neighbours.
enum class Surface { None, Floor, Floor2, Ground, Path, Track };

// The geometry kind of a surface: "floor", "floor2", "ground", "path", "track".
const char* SurfaceKind(Surface surface);

// A storey's cells read as places: what stands where, and under which sky.
class StoreyCells {
 public:
  explicit StoreyCells(const Storey& storey) : storey_(storey) {}

  Cell At(int x, int z) const { return CellOf(storey_.At(x, z)); }
  // The slab under a cell: its own for floors, ground, paths and railway beds; that of most of
  // its four neighbours for markers, fences, bars and stairs; none for walls, holes and nothing.
  Surface SurfaceAt(int x, int z) const;
  // Under a ceiling: indoor floors, and what stands on them; walls next to an indoor cell or
  // to no outdoor one (so a house's walls carry its roof and a free-standing wall does not);
  // railway beds beside an indoor cell; stairs and stairwells unless they come out under the sky.
  bool Roofed(int x, int z) const;

 private:
  // Whether a surface of the eight cells around is `is`.
  bool Around(int x, int z, bool (*is)(Surface)) const;

  const Storey& storey_;
};

bool IsStairChar(char c);
bool IsWalkableCell(Cell cell);

}  // namespace mapgen
