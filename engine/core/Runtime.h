#pragma once
// The running engine: scenes, clock, routines and the frame loop. One is current at a time;
// the static facades (Time, SceneManager, GameObject::Find, ...) read it.
//
// A frame: each subsystem's PreUpdate; pending Starts; fixed steps (FixedUpdate, then each
// subsystem's fixed step) as many as the elapsed time needs; Update; routines; LateUpdate;
// render; end-of-frame routines; pending destroys; a pending scene load.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LogOnce.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class GameObject;
class Scene;

// A service driven by the frame loop (physics, audio, rendering...).
class Subsystem {
 public:
  virtual ~Subsystem() = default;
  // At the start of every frame, before any Start or Update (input is read here).
  virtual void PreUpdate() {}
  virtual void FixedStep(float /*dt*/) {}
  virtual void Render() {}
  virtual void SceneUnloading(Scene& /*scene*/) {}
};

struct RuntimeOptions {
  float fixedDeltaTime = 0.02f;
  uint64_t seed = 0;
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static bool HasCurrent();

  // Runs one frame in which `realSeconds` passed.
  void Step(float realSeconds);

  Clock& GetClock() { return clock_; }
  Scheduler& GetScheduler() { return scheduler_; }
  Scene& ActiveScene() { return *active_; }
  Scene& PersistentScene() { return *persistent_; }

  void Destroy(GameObject& object, float delaySeconds = 0.f);
  void Destroy(Component& component);
  void DontDestroyOnLoad(GameObject& object);
  // Moves an object and its children into another scene (parenting across scenes does this).
  void MoveToScene(GameObject& root, Scene& to);

  Subsystem& AddSubsystem(std::unique_ptr<Subsystem> subsystem);

  // Application lifetime: quitting tells every live component, then stops the loop.
  void Quit();
  bool IsQuitting() const { return quitting_; }
  bool IsUnloadingScene() const { return unloadingScene_; }
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);

  // What Report's ...Once calls have said while this engine ran.
  LogOnce& Reported() { return reported_; }

  // Scene loading (SceneManager forwards here).
  void RegisterCodeScene(std::string name, SceneManager::SceneFiller fill);
  void SetSceneSource(std::unique_ptr<SceneSource> source) { source_ = std::move(source); }
  bool SceneExists(std::string_view name) const;
  bool RequestLoad(std::string_view name);
  std::shared_ptr<AsyncOperation> RequestLoadAsync(std::string_view name);
  // Builds and starts a scene now, replacing the active one; false keeps the current scene.
  bool LoadNow(std::string_view name);

  // Plumbing for GameObject and Component.
  void AddToFrame(Component& c);
  void RemoveFromFrame(Component& c);
  void QueueStart(Component& c);

 private:
  struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;  // null for a plain load
    std::unique_ptr<Scene> built;
  };
  struct DelayedDestroy {
    double when = 0.0;
    Ref<GameObject> target;
  };

  void RunStarts();
  void RunFixedSteps();
  void CallEach(uint8_t hook);
  void RunDestroys();
  // Disables the object and its children (OnDisable) and marks them for destruction.
  void SwitchOffForDestroy(GameObject& root);
  void DestroyNow(GameObject& object);
  void SweepFreed();
  void RunPendingLoads();
  std::unique_ptr<Scene> Build(std::string_view name);
  void SwitchTo(std::unique_ptr<Scene> scene);
  void UnloadActive();
  void CompactFrameList();

  RuntimeOptions options_;
  Clock clock_;
  Scheduler scheduler_{clock_};
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  // The hooks sit beside the pointer so a pass skips components without touching them.
  struct FrameEntry {
    Component* component = nullptr;
    uint8_t hooks = 0;
  };
  std::vector<FrameEntry> frame_;  // per-frame components in creation order; holes until compacted
  bool frameHoles_ = false;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<std::pair<Ref<GameObject>, Component*>> componentDestroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<std::unique_ptr<Subsystem>> subsystems_;
  std::map<std::string, SceneManager::SceneFiller, std::less<>> codeScenes_;
  std::unique_ptr<SceneSource> source_;
  std::vector<PendingLoad> pendingLoads_;
  double fixedAccumulator_ = 0.0;
  bool sweepNeeded_ = false;
  bool quitting_ = false;
  bool unloadingScene_ = false;
  LogOnce reported_;
  Runtime* previous_ = nullptr;
};

}  // namespace engine
