/*
 * Looks up JSON templates by group and key and hands out copies, so changing a returned object
 * leaves the library as it was. Get reports a missing template on stderr and yields nullopt, which
 * Geometry and Marker pass on. The library and the plan are held by reference and must outlive the
 * object.
 */
#include "tools/mapgen/Templates.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace mapgen {

using nlohmann::json;

namespace {

// Millimetres are plenty, and short numbers keep the scene file readable.
double Round(float v) { return std::round(static_cast<double>(v) * 1000.0) / 1000.0; }

json* MeshRendererOf(json& object) {
  if (!object.contains("components")) return nullptr;
  for (auto& component : object["components"])
    if (component.value("type", "") == "MeshRenderer") return &component;
  return nullptr;
}

}  // namespace

json Vec(float x, float y, float z) { return json::array({Round(x), Round(y), Round(z)}); }

// An entry is replaced whole, not field by field: a later "wall" keeps nothing of the earlier one.
json MergeTemplates(const std::vector<json>& files) {
  json library = json::object();
  for (const json& file : files)
    for (const auto& [group, entries] : file.items())
      for (const auto& [key, entry] : entries.items()) library[group][key] = entry;
  return library;
}

const json* Templates::Find(const char* group, const std::string& key) const {
  // Both levels are tested first because operator[] on a const json must not be given a missing
  // key.
  if (!library_.contains(group) || !library_[group].contains(key)) return nullptr;
  return &library_[group][key];
}

std::optional<json> Templates::Get(const char* group, const std::string& key) const {
  if (const json* t = Find(group, key)) return *t;
  std::fprintf(stderr, "mapgen: no template %s.'%s'\n", group, key.c_str());
  return std::nullopt;
}

bool Templates::Check() const {
  bool ok = true;
  for (const auto& [kind, material] : plan_.materials) {
    auto t = Get("geometry", kind);
    if (t && !MeshRendererOf(*t)) {
      std::fprintf(stderr, "mapgen: the geometry '%s' draws nothing to give the material %s\n", kind.c_str(),
                   material.c_str());
      ok = false;
    }
    ok = ok && t;
  }
  // Get stands before `ok` so that it still runs after a failure, and one run reports every
  // missing prop.
  for (const auto& [marker, prop] : plan_.legend) ok = Get("props", prop) && ok;
  return ok;
}

// The box becomes a centre and a size: x from 2 to 6 gives position 4 and scale 4, which fits a
// template one unit wide about its origin.
std::optional<json> Templates::Geometry(const std::string& kind, const Box& b) {
  auto object = Get("geometry", kind);
  if (!object) return std::nullopt;
  // A kind may wear another kind's material where the plan gives it none of its own.
  const std::string materialOf = object->value("material-of", kind);
  // Serves only the material lookup below, so it is kept out of the finished object.
  object->erase("material-of");
  auto material = plan_.materials.find(kind);
  if (material == plan_.materials.end()) material = plan_.materials.find(materialOf);
  if (material != plan_.materials.end())
    if (json* renderer = MeshRendererOf(*object)) (*renderer)["fields"]["materials"] = json::array({material->second});
  std::string name = kind;
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  (*object)["name"] = name + "_" + std::to_string(count_[kind]++);
  (*object)["position"] = Vec((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2, (b.z0 + b.z1) / 2);
  (*object)["scale"] = Vec(b.x1 - b.x0, b.y1 - b.y0, b.z1 - b.z0);
  return object;
}

std::optional<json> Templates::Marker(char c) const {
  // The legend wins over a "markers" entry for the same character, and a missing prop does not
  // fall back to it.
  if (auto prop = plan_.legend.find(c); prop != plan_.legend.end()) return Get("props", prop->second);
  return Get("markers", std::string(1, c));
}

}  // namespace mapgen
