// mapgen PLAN OUT [DEPFILE]: writes the scene file of a floor plan (see FloorPlan.h for the
// format), and with DEPFILE the files it was made from, as a make rule, so a build writes the
// scene again only when one of them changes.
#include <cstdio>
#include <fstream>
#include <vector>

#include "tools/mapgen/FloorPlan.h"
#include "tools/mapgen/SceneWriter.h"
#include "tools/mapgen/Templates.h"

namespace {

std::optional<nlohmann::json> ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  auto doc = nlohmann::json::parse(in, nullptr, false);
  if (!in.good() && !in.eof()) doc = nlohmann::json::value_t::discarded;
  if (doc.is_discarded() || !doc.is_object()) {
    std::fprintf(stderr, "mapgen: %s is not a JSON object\n", file.string().c_str());
    return std::nullopt;
  }
  return doc;
}

// The objects of every base file, in order, as one base.
std::optional<nlohmann::json> Bases(const std::vector<std::filesystem::path>& files) {
  nlohmann::json objects = nlohmann::json::array();
  for (const auto& file : files) {
    auto base = ReadJson(file);
    if (!base) return std::nullopt;
    for (auto& object : (*base)["objects"]) objects.push_back(std::move(object));
  }
  return nlohmann::json{{"objects", std::move(objects)}};
}

std::optional<nlohmann::json> Library(const std::vector<std::filesystem::path>& files) {
  std::vector<nlohmann::json> read;
  for (const auto& file : files) {
    auto templates = ReadJson(file);
    if (!templates) return std::nullopt;
    read.push_back(std::move(*templates));
  }
  return mapgen::MergeTemplates(read);
}

// Spaces in a make rule's file names are escaped.
std::string RuleName(const std::filesystem::path& file) {
  std::string out;
  for (char c : file.string()) {
    if (c == ' ') out += '\\';
    out += c;
  }
  return out;
}

bool WriteDepfile(const char* depfile, const char* target, const char* planFile, const mapgen::FloorPlan& plan) {
  std::ofstream out(depfile);
  out << RuleName(target) << ": " << RuleName(planFile);
  for (const auto& file : plan.bases) out << " \\\n  " << RuleName(file);
  for (const auto& file : plan.templates) out << " \\\n  " << RuleName(file);
  out << '\n';
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: mapgen PLAN OUT [DEPFILE]\n");
    return 2;
  }
  auto plan = mapgen::ReadFloorPlan(argv[1]);
  if (!plan) return 1;
  auto templates = Library(plan->templates);
  auto base = Bases(plan->bases);
  if (!templates || !base) return 1;
  auto scene = mapgen::BuildScene(*plan, *templates, *base);
  if (!scene) return 1;
  std::ofstream out(argv[2]);
  out << scene->dump(1) << '\n';
  if (!out) {
    std::fprintf(stderr, "mapgen: cannot write %s\n", argv[2]);
    return 1;
  }
  if (argc == 4 && !WriteDepfile(argv[3], argv[2], argv[1], *plan)) {
    std::fprintf(stderr, "mapgen: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
