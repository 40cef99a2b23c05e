#pragma once
// A map's floor plans: storeys of 1-character cells, read from a small text format.
//
//   # comment
//   map Mansion
//   cell 1.0                 metres a cell
//   wall-height 3.6
//   fence-height 1.2         fences, railings and graveyard walls ('=')
//   track-depth 1.0          how far a railway bed ('_') lies below its storey
//   ceilings-under-floors    a ceiling under every room that has a storey above it, not the
//                            underside of the floor upstairs
//   chunk 6                  no box of floor, wall or ceiling longer than this many cells, so
//                            each lamp lights the boxes around it (0: as long as they run)
//   base Level.base.json     hand-made objects added to the scene (HUD, pause, managers, ...);
//                            one line per file, their objects in the order of the lines; in
//                            their texts "{map}" stands for the map's name, so a shared base
//                            can point into the map's own building ("{map}Building/Storey0")
//   templates markers.json   what each marker and each piece of geometry becomes; several
//                            lines: a later file's entries replace an earlier one's
//   material wall Tiles      the material of a kind of geometry (wall, floor, ceiling, ...)
//   legend b bed             marker 'b' is the template "bed" of the templates' "props"
//   monsters-wait-at M       the base objects tagged "Enemy" stand at the first 'M' until woken
//   set EnemyManager EnemyManager prison true
//                            a field of a component of a base object (top-level name), as JSON
//   storey 0 at 0.0          a storey's floor height in metres, then its rows, north first
//   #####
//   #.B.#
//   #####
//   end
//
// Cells: '#' wall, '.' floor and ':' a second kind of floor (both indoors, under a ceiling),
// ',' ground and ';' a path (outdoors, under the sky), '=' a fence, '|' bars, '_' a railway
// bed with its rails, ' ' nothing, 'o' a hole in the floor (a stairwell), '>' '<' '^' 'v' a
// flight of stairs climbing east, west, north or south to the storey above; any other
// character is a marker, made from its template. Markers, fences and bars stand on the ground
// of the cells around them. A flight needs walls at both sides on its storey and the one above,
// a floor at its foot and one to land on. Ground on a storey over nothing is a terrace: a cliff
// holds it up from the storey below.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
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

// A field given to a component of one of the base objects.
struct FieldSetting {
  std::string object;     // name of a top-level base object
  std::string component;  // its component's type
  std::string field;
  nlohmann::json value;
};

struct FloorPlan {
  std::string name;
  float cell = 1.f;
  float wallHeight = 3.f;
  float fenceHeight = 1.2f;
  float trackDepth = 1.f;
  int chunk = 0;
  bool ceilingsUnderFloors = false;
  std::vector<std::filesystem::path> bases;
  std::vector<std::filesystem::path> templates;
  std::map<std::string, std::string> materials;  // geometry kind -> material
  std::map<char, std::string> legend;            // marker -> template of "props"
  std::optional<char> monstersWaitAt;
  std::vector<FieldSetting> settings;
  std::vector<Storey> storeys;
};

// Nothing, after printing what is wrong and where, when the text is not a floor plan.
std::optional<FloorPlan> ReadFloorPlan(const std::filesystem::path& file);

}  // namespace mapgen
