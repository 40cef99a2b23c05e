#include "tools/mapgen/FloorPlan.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace mapgen {

char Storey::At(int x, int z) const {
  if (z < 0 || z >= Depth() || x < 0) return ' ';
  const std::string& row = rows[static_cast<size_t>(z)];
  return x < static_cast<int>(row.size()) ? row[static_cast<size_t>(x)] : ' ';
}

int Storey::Width() const {
  size_t width = 0;
  for (const auto& row : rows) width = std::max(width, row.size());
  return static_cast<int>(width);
}

std::optional<FloorPlan> ReadFloorPlan(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    std::fprintf(stderr, "mapgen: cannot read %s\n", file.string().c_str());
    return std::nullopt;
  }
  FloorPlan plan;
  std::string line;
  int lineNo = 0;
  Storey* storey = nullptr;
  auto fail = [&](const char* what) {
    std::fprintf(stderr, "%s:%d: %s\n", file.string().c_str(), lineNo, what);
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++lineNo;
    if (storey) {
      if (line == "end") {
        storey = nullptr;
      } else {
        storey->rows.push_back(line);
      }
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string key;
    words >> key;
    if (key == "map") {
      words >> plan.name;
    } else if (key == "cell") {
      words >> plan.cell;
    } else if (key == "wall-height") {
      words >> plan.wallHeight;
    } else if (key == "base" || key == "templates") {
      std::string name;
      words >> name;
      if (key == "base")
        plan.bases.push_back(file.parent_path() / name);
      else
        plan.templates = file.parent_path() / name;
    } else if (key == "storey") {
      Storey s;
      std::string at;
      words >> s.index >> at >> s.height;
      if (at != "at" || s.index != static_cast<int>(plan.storeys.size())) return fail("expected 'storey N at HEIGHT', in order");
      plan.storeys.push_back(s);
      storey = &plan.storeys.back();
      continue;
    } else {
      return fail("unknown line");
    }
    if (words.fail()) return fail("missing value");
  }
  if (storey) return fail("a storey has no 'end'");
  if (plan.name.empty() || plan.storeys.empty() || plan.cell <= 0.f) return fail("a plan needs a name, a cell size and storeys");
  return plan;
}

}  // namespace mapgen
