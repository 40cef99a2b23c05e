/*
 * Turns the characters of a floor plan into cells, and cells into the slab they stand on and
 * whether they lie under a ceiling. A character becomes a cell, a cell has a surface of its own or
 * takes one from its neighbours, and the roof test reads those surfaces around it. Nothing is
 * cached, so each answer is worked out again from the storey, and a roof test can read cells two
 * steps away.
 */
#include "tools/mapgen/Cells.h"

#include <array>

namespace mapgen {

bool IsStairChar(char c) { return c == '>' || c == '<' || c == '^' || c == 'v'; }

Cell CellOf(char c) {
  switch (c) {
    case ' ': return Cell::Nothing;
    case '#': return Cell::Wall;
    case '.': return Cell::Floor;
    case ':': return Cell::Floor2;
    case ',': return Cell::Ground;
    case ';': return Cell::Path;
    case '=': return Cell::Fence;
    case '|': return Cell::Bars;
    case '_': return Cell::Track;
    case 'o': return Cell::Hole;
    // An unlisted character becomes a marker, so a mistyped one still counts as walkable and takes
    // its neighbours' slab.
    default: return IsStairChar(c) ? Cell::Stair : Cell::Marker;
  }
}

bool IsWalkableCell(Cell cell) { return cell != Cell::Nothing && cell != Cell::Wall && cell != Cell::Hole; }

const char* SurfaceKind(Surface surface) {
  switch (surface) {
    case Surface::Floor: return "floor";
    case Surface::Floor2: return "floor2";
    case Surface::Ground: return "ground";
    case Surface::Path: return "path";
    case Surface::Track: return "track";
    case Surface::None: break;
  }
  return "";
}

namespace {

Surface OwnSurface(Cell cell) {
  switch (cell) {
    case Cell::Floor: return Surface::Floor;
    case Cell::Floor2: return Surface::Floor2;
    case Cell::Ground: return Surface::Ground;
    case Cell::Path: return Surface::Path;
    case Cell::Track: return Surface::Track;
    default: return Surface::None;
  }
}

bool StandsOnNeighbours(Cell cell) {
  return cell == Cell::Marker || cell == Cell::Fence || cell == Cell::Bars || cell == Cell::Stair;
}

// Tracks and None are neither indoor nor outdoor, so they sway neither test.
bool IsIndoor(Surface surface) { return surface == Surface::Floor || surface == Surface::Floor2; }
bool IsOutdoor(Surface surface) { return surface == Surface::Ground || surface == Surface::Path; }

}  // namespace

Surface StoreyCells::SurfaceAt(int x, int z) const {
  const Cell cell = At(x, z);
  if (!StandsOnNeighbours(cell)) return OwnSurface(cell);
  // The most common slab of the four neighbours; failing those (a corner of fences), of the
  // four diagonal ones; failing those too, a floor.
  constexpr int kSides[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  constexpr int kCorners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (const auto* around : {kSides, kCorners}) {
    // One slot per Surface value, indexed by the enum: a new surface needs a larger array.
    std::array<int, 6> votes{};
    // Asks for own surfaces, not SurfaceAt, or two adjacent fences would ask each other without
    // end.
    for (int i = 0; i < 4; ++i) votes[static_cast<size_t>(OwnSurface(At(x + around[i][0], z + around[i][1])))]++;
    Surface best = Surface::None;
    // Starts past None, so walls never win. Only a higher count replaces the best: with two Floor
    // and two Ground, Floor stays.
    for (size_t s = static_cast<size_t>(Surface::Floor); s < votes.size(); ++s)
      if (votes[s] > 0 && (best == Surface::None || votes[s] > votes[static_cast<size_t>(best)])) best = static_cast<Surface>(s);
    if (best != Surface::None) return best;
  }
  return Surface::Floor;
}

bool StoreyCells::Around(int x, int z, bool (*is)(Surface)) const {
  for (int dz = -1; dz <= 1; ++dz)
    for (int dx = -1; dx <= 1; ++dx)
      if ((dx || dz) && is(SurfaceAt(x + dx, z + dz))) return true;
  return false;
}

bool StoreyCells::Roofed(int x, int z) const {
  switch (At(x, z)) {
    case Cell::Nothing: return false;
    case Cell::Wall: return Around(x, z, IsIndoor) || !Around(x, z, IsOutdoor);
    case Cell::Track: return Around(x, z, IsIndoor);
    case Cell::Hole:
    // One outdoor cell among the eight is enough to open it to the sky.
    case Cell::Stair: return !Around(x, z, IsOutdoor);
    default: return IsIndoor(SurfaceAt(x, z));
  }
}

}  // namespace mapgen
