/*
 * A process-wide map from names to shared read-only pictures: replacing or removing a name only
 * lets go of the map's pointer, so whoever still holds the old picture keeps it alive.
 */
#include "engine/render/RuntimeTextures.h"

#include <map>

namespace engine {

namespace {
// Built on the first call, so it is ready even for a caller that runs during static
// initialisation.
std::map<std::string, std::shared_ptr<const Texture2D>, std::less<>>& Pictures() {
  static std::map<std::string, std::shared_ptr<const Texture2D>, std::less<>> pictures;
  return pictures;
}
}  // namespace

void RuntimeTextures::Set(std::string name, Texture2D picture) {
  Pictures()[std::move(name)] = std::make_shared<const Texture2D>(std::move(picture));
}

void RuntimeTextures::Remove(std::string_view name) {
  if (auto it = Pictures().find(name); it != Pictures().end()) Pictures().erase(it);
}

void RuntimeTextures::Clear() { Pictures().clear(); }

std::shared_ptr<const Texture2D> RuntimeTextures::Find(std::string_view name) {
  auto it = Pictures().find(name);
  return it == Pictures().end() ? nullptr : it->second;
}

}  // namespace engine
