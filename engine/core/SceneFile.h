#pragma once
// Scenes and prefabs as JSON files under a content folder: CONTENT/scenes/NAME.json and
// CONTENT/prefabs/NAME.json. Both hold
//
//   {"objects": [
//     {"name": "House",                      the only key an object must have
//      "tag": "Untagged", "layer": "Default", "active": true,
//      "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],   local; rotation in
//                                                                              Euler degrees
//      "components": [
//        {"type": "Door", "enabled": true, "fields": {"target": "House/Hall/Bag", "state": "Closed"}}],
//      "children": [ ...objects... ]}]}
//
// and a prefab exactly one object. Every key but "name" may be left out; keys that mean
// nothing are refused, so a misspelling never passes silently. Layers and enumeration members
// are given by name, references as object paths from a root of the file ("House/Hall/Bag"; a
// prefab's paths start at its own root, as if it were the only object of a scene) and prefabs
// by name. Objects are made in file order, parents before children, which is the order of
// their lifecycle and frame calls; references are bound once every object exists, so they may
// point forward.
//
// A file that cannot be read whole is refused with one error naming the file, the object path
// and the field, e.g.
//   content/scenes/Mansion.json: object 'House/Door' field 'target' of Door: no object at path 'House/Missing'
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/SceneManager.h"

namespace engine {

class GameObject;
class Scene;

// Scenes from CONTENT/scenes/. Also points the prefab library at CONTENT/prefabs/.
class SceneFile final : public SceneSource {
 public:
  // Scenes written at build time (the maps made from floor plans) live in further content
  // folders; the first folder that has a scene wins.
  explicit SceneFile(std::filesystem::path contentFolder, std::vector<std::filesystem::path> moreContentFolders = {});

  bool Has(std::string_view name) const override;
  // A scene that is not yet running, or nullptr after one logged error.
  std::unique_ptr<Scene> Build(std::string_view name) override;

 private:
  std::filesystem::path FileOf(std::string_view name) const;

  std::vector<std::filesystem::path> sceneFolders_;
};

// The prefab files of one content folder, each read and parsed on first use and kept.
class PrefabLibrary {
 public:
  // Forgets every prefab read so far.
  static void SetContentFolder(const std::filesystem::path& contentFolder);
  static bool Exists(std::string_view name);

  struct Built {
    GameObject* root = nullptr;
    bool active = true;  // the root's "active" in the file
  };
  // Builds the prefab's hierarchy in `scene` with its root inactive, so nothing in it wakes
  // until the caller activates it; nothing after one logged error.
  static std::optional<Built> Build(std::string_view name, Scene& scene);
};

// The file form of live objects, for debug dumps and tools. References are written as paths
// from the scene root; components of unregistered types are left out.
nlohmann::json ObjectToJson(const GameObject& object);
nlohmann::json SceneToJson(const Scene& scene);

}  // namespace engine
