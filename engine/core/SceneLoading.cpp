// The scene half of the runtime: building scenes by name and switching between them.
#include <spdlog/spdlog.h>

#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

// Registering a name again replaces its filler.
void Runtime::RegisterCodeScene(std::string name, SceneManager::SceneFiller fill) {
  codeScenes_[std::move(name)] = std::move(fill);
}

bool Runtime::SceneExists(std::string_view name) const {
  return codeScenes_.contains(name) || (source_ && source_->Has(name));
}

// The filler runs on a scene that is not active yet; nothing is switched on until SwitchTo. A name
// known to both code and source gets the code scene.
std::unique_ptr<Scene> Runtime::Build(std::string_view name) {
  if (auto it = codeScenes_.find(name); it != codeScenes_.end()) {
    auto scene = std::make_unique<Scene>(std::string(name));
    it->second(*scene);
    return scene;
  }
  if (source_ && source_->Has(name)) return source_->Build(name);
  return Report().Fail(nullptr, "there is no scene named '{}'", name);
}

bool Runtime::RequestLoad(std::string_view name) {
  if (!SceneExists(name)) return Report().Fail(false, "cannot load '{}': there is no scene of that name", name);
  pendingLoads_.push_back({std::string(name), nullptr, nullptr});
  return true;
}

// An unknown name still yields an operation, already done and failed, so a routine awaiting it
// goes straight on instead of suspending.
std::shared_ptr<AsyncOperation> Runtime::RequestLoadAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  if (!SceneExists(name)) {
    Report().Error("cannot load '{}': there is no scene of that name", name);
    op->done_ = true;
    op->failed_ = true;
    return op;
  }
  pendingLoads_.push_back({std::string(name), op, nullptr});
  return op;
}

// The new scene is built completely before the old one is touched, which is why a failed build
// leaves the current scene running.
bool Runtime::LoadNow(std::string_view name) {
  auto scene = Build(name);
  if (!scene) return false;
  SwitchTo(std::move(scene));
  return true;
}

// Loads run in request order, and each that succeeds replaces the scene before it. An asynchronous
// load held for two calls builds in the first and reports 0.9, is queued again in both, and
// switches in the first call that finds activation allowed, going to 1.
void Runtime::RunPendingLoads() {
  auto loads = std::move(pendingLoads_);
  pendingLoads_.clear();
  for (auto& load : loads) {
    if (!load.operation) {
      LoadNow(load.name);
      continue;
    }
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
      SwitchTo(std::move(load.built));
      load.operation->progress_ = 1.f;
      load.operation->done_ = true;
    } else {
      pendingLoads_.push_back(std::move(load));
    }
  }
}

// Needs active_ to still point at the old scene throughout, so SwitchTo replaces it only
// afterwards. Subsystems are told first, while the objects still exist.
void Runtime::UnloadActive() {
  Scene& old = *active_;
  for (auto& s : subsystems_) s->SceneUnloading(old);
  // The roots are copied into Refs because callbacks may destroy objects along the way; both loops
  // look each one up again and skip those already freed.
  std::vector<Ref<GameObject>> roots;
  for (GameObject* go : old.RootObjects()) roots.emplace_back(go);
  // Everything is switched off before anything goes, so OnDisable still finds its neighbours.
  for (auto& ref : roots)
    if (GameObject* go = ref.Get(); go && !go->freed_) SwitchOffForDestroy(*go);
  for (auto& ref : roots)
    if (GameObject* go = ref.Get(); go && !go->freed_) DestroyNow(*go);
  // Whatever OnDestroy queued for this scene goes with it.
  RunDestroys();
  old.running_ = false;
}

// Takes the old scene down, makes the new one active, then wakes its objects. The level load time
// is set before the wake-up calls, so Awake already reads the new value.
void Runtime::SwitchTo(std::unique_ptr<Scene> scene) {
  unloadingScene_ = true;
  UnloadActive();
  unloadingScene_ = false;
  active_ = std::move(scene);
  clock_.levelLoadTime = clock_.time;
  EventLog::Write("scene", {{"name", active_->Name()}});
  spdlog::info("scene '{}' loaded", active_->Name());

  // Flags of the whole scene first, so that Awake can find any active object; then the calls.
  active_->running_ = true;
  // Filled by the loop and handed over in one go, so no callback runs while objects_ is being
  // walked.
  std::vector<GameObject*> changed;
  for (size_t i = 0; i < active_->objects_.size(); ++i) {
    GameObject& go = *active_->objects_[i];
    // Starts only from active roots not yet marked active. An active child under an inactive root
    // is passed over, because it has a parent and its root fails the test.
    if (!go.GetTransform().Parent() && go.activeSelf_ && !go.activeInHierarchy_) go.CollectActivityChange(true, changed);
  }
  GameObject::RunActivityChange(changed, true);
}

// Static facade.
void SceneManager::RegisterCodeScene(std::string name, SceneFiller fill) {
  Runtime::Current().RegisterCodeScene(std::move(name), std::move(fill));
}
void SceneManager::SetSource(std::unique_ptr<SceneSource> source) {
  Runtime::Current().SetSceneSource(std::move(source));
}
bool SceneManager::Exists(std::string_view name) { return Runtime::Current().SceneExists(name); }
bool SceneManager::LoadScene(std::string_view name) { return Runtime::Current().RequestLoad(name); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  return Runtime::Current().RequestLoadAsync(name);
}
Scene& SceneManager::GetActiveScene() { return Runtime::Current().ActiveScene(); }

void WaitForOperation::await_suspend(Routine::Handle h) const {
  Runtime::Current().GetScheduler().WaitCondition(*h.promise().state, [op = operation] { return op->IsDone(); });
}

}  // namespace engine
