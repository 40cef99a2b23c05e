/*
 * Keeps one getter and setter pair per name and calls them on request; it stores no bool of its
 * own.
 */
#include "engine/player/ControllerEventHandler.h"

namespace engine {

void ControllerEventHandler::Register(std::string name, const Object& provider, Value value) {
  // A second registration under the same name replaces the first.
  values_[std::move(name)] = {&provider, std::move(value)};
}

void ControllerEventHandler::Unregister(std::string_view name, const Object& provider) {
  auto it = values_.find(name);
  // A provider already replaced under this name removes nothing.
  if (it != values_.end() && it->second.provider == &provider) values_.erase(it);
}

std::optional<bool> ControllerEventHandler::Get(std::string_view name) const {
  auto it = values_.find(name);
  if (it == values_.end() || !it->second.value.get) return std::nullopt;
  return it->second.value.get();
}

bool ControllerEventHandler::Set(std::string_view name, bool value) {
  auto it = values_.find(name);
  if (it == values_.end() || !it->second.value.set) return false;
  it->second.value.set(value);
  return true;
}

}  // namespace engine
