// mapgen PLAN OUT: writes the scene file of a floor plan (see FloorPlan.h for the format).
#include <cstdio>
#include <fstream>
#include <vector>

#include "tools/mapgen/FloorPlan.h"
#include "tools/mapgen/SceneWriter.h"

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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mapgen PLAN OUT\n");
    return 2;
  }
  auto plan = mapgen::ReadFloorPlan(argv[1]);
  if (!plan) return 1;
  auto templates = ReadJson(plan->templates);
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
  return 0;
}
