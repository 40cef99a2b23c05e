#pragma once
// A map's floor plans: storeys of 1-character cells, read from a small text format.
//
//   # comment
//   map Mansion
//   cell 1.0                 metres a cell
//   wall-height 3.6
//   base Level.base.json     hand-made objects added to the scene (HUD, pause, managers, ...);
//                            one line per file, their objects in the order of the lines
//   templates markers.json   what each marker and each piece of geometry becomes
//   storey 0 at 0.0          a storey's floor height in metres, then its rows, north first
//   #####
//   #.B.#
//   #####
//   end
//
// Cells: '#' wall, '.' floor, ' ' nothing, 'o' a hole in the floor (a stairwell), '>' '<' '^' 'v'
// a flight of stairs climbing east, west, north or south to the storey above; any other
// character is a marker standing on a floor cell, made from its template. A flight needs walls
// at both sides on its storey and the one above, a floor at its foot and one to land on.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mapgen {

struct Storey {
  int index = 0;
  float height = 0.f;
  std::vector<std::string> rows;  // rows[0] is the northmost

  char At(int x, int z) const;  // ' ' outside the plan
  int Width() const;
  int Depth() const { return static_cast<int>(rows.size()); }
};

struct FloorPlan {
  std::string name;
  float cell = 1.f;
  float wallHeight = 3.f;
  std::vector<std::filesystem::path> bases;
  std::filesystem::path templates;
  std::vector<Storey> storeys;
};

// Nothing, after printing what is wrong and where, when the text is not a floor plan.
std::optional<FloorPlan> ReadFloorPlan(const std::filesystem::path& file);

}  // namespace mapgen
