#pragma once
// The running engine: scenes, clock, routines, services and the frame loop. One is current at a
// time; the static facades (Time, SceneManager, GameObject::Find, Audio, Physics, ...) read it.
//
// A frame: each subsystem's PreUpdate; pending Starts; fixed steps (FixedUpdate, then each
// subsystem's fixed step) as many as the elapsed time needs; Update; routines; LateUpdate;
// SceneStarted on a scene's first frame; render; end-of-frame routines; pending destroys; a
// pending scene load.
//
// Services (physics, navigation, audio, rendering, input...) are subsystems found by their type:
//   runtime.Service<PhysicsWorld>()
// is the backend the app installed, or the service's headless backend, made on first ask, in which
// every call is valid and does nothing. Each runtime has its own, so nothing of one outlives it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/LogOnce.h"
#include "engine/core/Object.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class GameObject;
class Scene;

namespace detail {
int NextServiceId();
// A small number for each service type, so that finding one is an index.
template <class T>
int ServiceId() {
  static const int id = NextServiceId();
  return id;
}
}  // namespace detail

// A service driven by the frame loop (physics, audio, rendering...).
class Subsystem {
 public:
  virtual ~Subsystem() = default;
  // At the start of every frame, before any Start or Update (input is read here).
  virtual void PreUpdate() {}
  virtual void FixedStep(float /*dt*/) {}
  // Once the active scene has run its first frame (after its first LateUpdate).
  virtual void SceneStarted(Scene& /*scene*/) {}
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

  // The service of type T: the installed backend, else T::MakeHeadless(*this), made now. Never null.
  template <class T>
  T& Service() {
    static_assert(std::is_base_of_v<Subsystem, T>);
    const int id = detail::ServiceId<T>();
    if (Subsystem* found = FindService(id)) return static_cast<T&>(*found);
    return static_cast<T&>(PutService(id, T::MakeHeadless(*this)));
  }
  // Makes `backend` the service of type T. It takes the place in the frame order of the one there,
  // which goes at the end of the frame (at once outside one).
  template <class T, class Backend>
  Backend& Install(std::unique_ptr<Backend> backend) {
    static_assert(std::is_base_of_v<T, Backend>);
    Backend& installed = *backend;
    PutService(detail::ServiceId<T>(), std::move(backend));
    return installed;
  }

  // Application lifetime: quitting tells every live component, then stops the loop.
  void Quit();
  bool IsQuitting() const { return quitting_; }
  // A quit after which the process starts itself again (the app does it once all is saved).
  void Restart();
  bool IsRestartAsked() const { return restartAsked_; }
  bool IsUnloadingScene() const { return unloadingScene_; }
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);

  // What Report's ...Once calls have said while this engine ran.
  LogOnce& Reported() { return reported_; }

  // Where scenes come from, and the loads asked for (SceneManager forwards here).
  SceneLoader& Scenes() { return scenes_; }

  // Plumbing for GameObject and Component.
  void AddToFrame(Component& c);
  void RemoveFromFrame(Component& c);
  void QueueStart(Component& c);

 private:
  friend class SceneLoader;  // switches to the scenes it builds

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
  void SwitchTo(std::unique_ptr<Scene> scene);
  void UnloadActive();
  void CompactFrameList();
  Subsystem* FindService(int id) const;
  Subsystem& PutService(int id, std::unique_ptr<Subsystem> backend);
  // By index: a service asked for in a pass is made then and joins the same pass.
  template <class Call>
  void ForEachSubsystem(Call call) {
    for (size_t i = 0; i < subsystems_.size(); ++i) call(*subsystems_[i]);
  }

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
  std::vector<std::unique_ptr<Subsystem>> subsystems_;  // in frame order; services among them
  std::vector<Subsystem*> services_;                    // by service id; null where none is made
  std::vector<std::unique_ptr<Subsystem>> replaced_;    // services replaced during this frame
  const Scene* startedScene_ = nullptr;                 // the last scene told SceneStarted
  bool stepping_ = false;
  SceneLoader scenes_{*this};
  double fixedAccumulator_ = 0.0;
  bool sweepNeeded_ = false;
  bool quitting_ = false;
  bool restartAsked_ = false;
  bool unloadingScene_ = false;
  LogOnce reported_;
  Runtime* previous_ = nullptr;
};

}  // namespace engine
