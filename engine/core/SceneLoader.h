#pragma once
// The scenes of one runtime by name: where they come from (code, or a scene source such as the
// JSON files under content/) and the loads asked for, carried out at the end of the frame. The
// runtime switches to a built scene; SceneManager is the static facade game code uses.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneManager.h"

namespace engine {

class Runtime;
class Scene;

class SceneLoader {
 public:
  explicit SceneLoader(Runtime& runtime);
  ~SceneLoader();
  SceneLoader(const SceneLoader&) = delete;
  SceneLoader& operator=(const SceneLoader&) = delete;

  void RegisterCodeScene(std::string name, SceneManager::SceneFiller fill);
  void SetSource(std::unique_ptr<SceneSource> source) { source_ = std::move(source); }
  bool Exists(std::string_view name) const;

  // At the end of the frame; false (and reported) when no scene has that name.
  bool RequestLoad(std::string_view name);
  std::shared_ptr<AsyncOperation> RequestLoadAsync(std::string_view name);
  // Builds and starts a scene now, replacing the active one; false keeps the current scene.
  bool LoadNow(std::string_view name);

  // The loads asked for, at the end of a frame: done, or held until their activation is allowed.
  void RunPending();

 private:
  struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;  // null for a plain load
    std::unique_ptr<Scene> built;
  };

  std::unique_ptr<Scene> Build(std::string_view name);

  Runtime& runtime_;
  std::map<std::string, SceneManager::SceneFiller, std::less<>> codeScenes_;
  std::unique_ptr<SceneSource> source_;
  std::vector<PendingLoad> pending_;
};

}  // namespace engine
