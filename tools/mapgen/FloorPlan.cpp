/*
 * Reads a plan in one pass over its lines and looks up cells in the result. Between storeys a line
 * goes to HeaderLine, which writes straight into the plan being built; inside a storey it is kept
 * as a row of cells. The first bad line ends the reading with a message and no plan. Names of
 * materials, props and files are stored as written, without a check that they exist.
 */
#include "tools/mapgen/FloorPlan.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace mapgen {

// Rows may differ in length: a cell past the end of a short one reads as ' ', so callers can ask
// about neighbours without checking bounds.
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

namespace {

// One line of the plan's header, already split into its key and the words after it. Returns
// what is wrong with it, or nothing.
class HeaderLine {
 public:
  HeaderLine(FloorPlan& plan, const std::filesystem::path& folder) : plan_(plan), folder_(folder) {}

  std::optional<std::string> Read(const std::string& key, std::istringstream& words) {
    if (key == "map") return Word(words, plan_.name);
    if (key == "cell") return Number(words, plan_.cell);
    if (key == "wall-height") return Number(words, plan_.wallHeight);
    if (key == "fence-height") return Number(words, plan_.fenceHeight);
    if (key == "track-depth") return Number(words, plan_.trackDepth);
    if (key == "chunk") return Number(words, plan_.chunk);
    if (key == "ceilings-under-floors") {
      plan_.ceilingsUnderFloors = true;
      return std::nullopt;
    }
    // Each of these lines adds a file, while a repeated 'map' or 'cell' replaces the earlier
    // value.
    if (key == "base" || key == "templates") {
      std::string name;
      if (auto error = Word(words, name)) return error;
      (key == "base" ? plan_.bases : plan_.templates).push_back(folder_ / name);
      return std::nullopt;
    }
    if (key == "material") {
      std::string kind, material;
      if (auto error = Word(words, kind)) return error;
      if (auto error = Word(words, material)) return error;
      plan_.materials[kind] = material;
      return std::nullopt;
    }
    if (key == "legend") {
      std::string marker, prop;
      if (auto error = Word(words, marker)) return error;
      if (marker.size() != 1) return "a legend names one character";
      if (auto error = Word(words, prop)) return error;
      plan_.legend[marker[0]] = prop;
      return std::nullopt;
    }
    if (key == "monsters-wait-at") {
      std::string marker;
      if (auto error = Word(words, marker)) return error;
      if (marker.size() != 1) return "monsters wait at one marker character";
      plan_.monstersWaitAt = marker[0];
      return std::nullopt;
    }
    if (key == "set") return Setting(words);
    return "unknown line";
  }

 private:
  // Reads up to the next blank, so a name cannot hold spaces; words left over on the line are
  // ignored.
  static std::optional<std::string> Word(std::istringstream& words, std::string& out) {
    if (!(words >> out)) return "missing value";
    return std::nullopt;
  }

  template <class T>
  static std::optional<std::string> Number(std::istringstream& words, T& out) {
    if (!(words >> out)) return "missing value";
    return std::nullopt;
  }

  std::optional<std::string> Setting(std::istringstream& words) {
    FieldSetting setting;
    if (!(words >> setting.object >> setting.component >> setting.field)) return "expected 'set OBJECT COMPONENT FIELD VALUE'";
    // The rest of the line is taken whole, so a JSON string may hold spaces. Bad or absent JSON
    // gives a discarded value here, not an exception.
    std::string rest;
    std::getline(words, rest);
    setting.value = nlohmann::json::parse(rest, nullptr, false);
    if (setting.value.is_discarded()) return "the value of a 'set' line is not JSON";
    plan_.settings.push_back(std::move(setting));
    return std::nullopt;
  }

  FloorPlan& plan_;
  std::filesystem::path folder_;
};

}  // namespace

std::optional<FloorPlan> ReadFloorPlan(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    std::fprintf(stderr, "mapgen: cannot read %s\n", file.string().c_str());
    return std::nullopt;
  }
  FloorPlan plan;
  HeaderLine header(plan, file.parent_path());
  std::string line;
  int lineNo = 0;
  // Points into plan.storeys while rows are read. The vector grows only while this is null, so the
  // pointer does not dangle.
  Storey* storey = nullptr;
  auto fail = [&](const std::string& what) {
    std::fprintf(stderr, "%s:%d: %s\n", file.string().c_str(), lineNo, what.c_str());
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++lineNo;
    // Has to come before the test for comments: inside a storey a line starting with '#' is wall,
    // and an empty line is a row of nothing.
    if (storey) {
      if (line == "end")
        storey = nullptr;
      else
        storey->rows.push_back(line);
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string key;
    words >> key;
    if (key == "storey") {
      Storey s;
      std::string at;
      words >> s.index >> at >> s.height;
      // The number must equal the count of storeys read so far, so a storey's index is also its
      // place in plan.storeys.
      if (at != "at" || s.index != static_cast<int>(plan.storeys.size())) return fail("expected 'storey N at HEIGHT', in order");
      plan.storeys.push_back(s);
      storey = &plan.storeys.back();
    } else if (auto error = header.Read(key, words)) {
      return fail(*error);
    }
  }
  if (storey) return fail("a storey has no 'end'");
  // The cell size starts at 1, so a plan may leave it out; a zero or negative one is refused.
  if (plan.name.empty() || plan.storeys.empty() || plan.cell <= 0.f) return fail("a plan needs a name, a cell size and storeys");
  return plan;
}

}  // namespace mapgen
