/*
 * Interns property names as ids for the whole process, and answers questions that span the typed
 * maps of a property sheet. Names are added and not removed, so an id keeps its meaning until the
 * process ends.
 */
#include "engine/render/ShaderProperties.h"

#include <string>
#include <vector>

namespace engine {

namespace {

struct Names {
  // Both tables start with the empty name at 0, so that an id is also its name's index in `names`.
  std::unordered_map<std::string, int> ids{{"", 0}};
  std::vector<std::string> names{""};  // id 0 is no name
};

Names& Interned() {
  static Names names;
  return names;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
  Names& interned = Interned();
  // The next id is the current count: after "" and "_Color" a new name gets 2. A known name keeps
  // the id it has.
  auto [it, added] = interned.ids.try_emplace(std::string(name), static_cast<int>(interned.names.size()));
  if (added) interned.names.push_back(it->first);
  id_ = it->second;
}

const std::string& PropertyId::Name() const {
  const Names& interned = Interned();
  // PropertyId(int) accepts any number, so negative and unassigned ids end up at the empty name.
  return id_ > 0 && static_cast<size_t>(id_) < interned.names.size() ? interned.names[static_cast<size_t>(id_)]
                                                                     : interned.names[0];
}

bool ShaderProperties::HasProperty(PropertyId property) const {
  return std::apply([&](const auto&... map) { return (map.contains(property.Id()) || ...); }, maps_);
}

bool ShaderProperties::IsEmpty() const {
  return std::apply([](const auto&... map) { return (map.empty() && ...); }, maps_);
}

}  // namespace engine
