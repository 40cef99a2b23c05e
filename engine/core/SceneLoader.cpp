/*
 * Turns scene names into running scenes. Requests are checked by name and queued in pending_, and
 * RunPending later builds each scene and hands it to the runtime, which replaces the active one.
 * An asynchronous request shares its AsyncOperation with the caller, who reads progress from it
 * and can hold back activation through it. The static SceneManager functions forward to the loader
 * of the current runtime.
 */
#include "engine/core/SceneLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

SceneLoader::SceneLoader(Runtime& runtime) : runtime_(runtime) {}

// Defaulted here because the header only forward-declares Scene, and destroying queued loads needs
// the full type.
SceneLoader::~SceneLoader() = default;

void SceneLoader::RegisterCodeScene(std::string name, SceneManager::SceneFiller fill) {
  codeScenes_[std::move(name)] = std::move(fill);
}

bool SceneLoader::Exists(std::string_view name) const {
  return codeScenes_.contains(name) || (source_ && source_->Has(name));
}

std::unique_ptr<Scene> SceneLoader::Build(std::string_view name) {
  // Code scenes are tried first, so one of them hides a source scene of the same name.
  if (auto it = codeScenes_.find(name); it != codeScenes_.end()) {
    auto scene = std::make_unique<Scene>(std::string(name));
    it->second(*scene);
    return scene;
  }
  if (source_ && source_->Has(name)) return source_->Build(name);
  return Report().Fail(nullptr, "there is no scene named '{}'", name);
}

bool SceneLoader::RequestLoad(std::string_view name) {
  if (!Exists(name)) return Report().Fail(false, "cannot load '{}': there is no scene of that name", name);
  pending_.push_back({std::string(name), nullptr, nullptr});
  return true;
}

std::shared_ptr<AsyncOperation> SceneLoader::RequestLoadAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  if (!Exists(name)) {
    Report().Error("cannot load '{}': there is no scene of that name", name);
    op->done_ = true;
    op->failed_ = true;
    return op;
  }
  pending_.push_back({std::string(name), op, nullptr});
  return op;
}

bool SceneLoader::LoadNow(std::string_view name) {
  auto scene = Build(name);
  if (!scene) return false;
  runtime_.SwitchTo(std::move(scene));
  return true;
}

void SceneLoader::RunPending() {
  // The queue is emptied before any load runs, so a request made while a scene is being built or
  // switched to waits for the next call.
  auto loads = std::move(pending_);
  pending_.clear();
  for (auto& load : loads) {
    if (!load.operation) {
      LoadNow(load.name);
      continue;
    }
    // A held load comes back with its scene already built, so only its first pass builds and can
    // fail.
    if (!load.built) {
      load.built = Build(load.name);
      if (!load.built) {
        load.operation->done_ = true;
        load.operation->failed_ = true;
        continue;
      }
      load.operation->progress_ = 0.9f;
    }
    if (load.operation->allowActivation_) {
      // The switch comes before done_, so IsDone() does not turn true while the old scene is still
      // active.
      runtime_.SwitchTo(std::move(load.built));
      load.operation->progress_ = 1.f;
      load.operation->done_ = true;
    } else {
      pending_.push_back(std::move(load));
    }
  }
}

// Static facade.
void SceneManager::RegisterCodeScene(std::string name, SceneFiller fill) {
  Runtime::Current().Scenes().RegisterCodeScene(std::move(name), std::move(fill));
}
void SceneManager::SetSource(std::unique_ptr<SceneSource> source) {
  Runtime::Current().Scenes().SetSource(std::move(source));
}
bool SceneManager::Exists(std::string_view name) { return Runtime::Current().Scenes().Exists(name); }
bool SceneManager::LoadScene(std::string_view name) { return Runtime::Current().Scenes().RequestLoad(name); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  return Runtime::Current().Scenes().RequestLoadAsync(name);
}
Scene& SceneManager::GetActiveScene() { return Runtime::Current().ActiveScene(); }

void WaitForOperation::await_suspend(Routine::Handle h) const {
  // The lambda keeps its own share of the operation, so it outlives the load's queue entry for as
  // long as the condition is pending.
  Runtime::Current().GetScheduler().WaitCondition(*h.promise().state, [op = operation] { return op->IsDone(); });
}

}  // namespace engine
