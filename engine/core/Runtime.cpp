/*
 * Drives the engine frame by frame and owns the lifecycle of scenes, objects, components and
 * subsystems. Step runs the passes in a fixed order over a flat frame list, in which each listed
 * component knows its slot. Destruction comes in stages: Destroy queues, RunDestroys calls the
 * hooks and expires references, and SweepFreed then erases the freed objects from both scenes.
 * SwitchTo sends the old scene through that same path before the new one is activated. Queues are
 * moved out before they are walked, because the hooks called from them may add to them.
 */
#include "engine/core/Runtime.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Report.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

namespace detail {
// Ids count up from 0 in the order types are first asked for and are shared by all runtimes, so an
// id can lie past the end of one runtime's services_; FindService answers null for that.
int NextServiceId() {
  static int next = 0;
  return next++;
}
}  // namespace detail

namespace {
// The constructor saves the previous value and the destructor puts it back, so runtimes nest and
// must end in reverse order of creation.
Runtime* current = nullptr;

// Parents come before their children. The raw pointers stay good through the destroy hooks because
// objects are erased only in SweepFreed.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (Transform* child : root.GetTransform().Children()) CollectSubtree(child->GetGameObject(), out);
}
}  // namespace

Runtime::Runtime(RuntimeOptions options) : options_(options), previous_(current) {
  current = this;
  clock_.fixedDeltaTime = options_.fixedDeltaTime;
  Random::Seed(options_.seed);
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
  persistent_->running_ = true;
  active_ = std::make_unique<Scene>("");
  active_->running_ = true;
}

Runtime::~Runtime() {
  quitting_ = true;
  unloadingScene_ = true;
  UnloadActive();
  // UnloadActive works on active_ alone, so the persistent scene is swapped into that place to go
  // through the same teardown.
  active_ = std::make_unique<Scene>("");
  std::swap(active_, persistent_);
  UnloadActive();
  // Front to back, as they were added; a service asked for while they go is made and goes too.
  services_.clear();
  // Moving the list out lets a service made during the teardown land in an empty subsystems_
  // instead of the vector being cleared.
  auto owned = std::move(subsystems_);
  owned.clear();
  subsystems_.clear();
  current = previous_;
}

// Needs a runtime to exist; ask HasCurrent first where that is not certain.
Runtime& Runtime::Current() { return *current; }
bool Runtime::HasCurrent() { return current != nullptr; }

void Runtime::Step(float realSeconds) {
  ++clock_.frameCount;
  clock_.unscaledDeltaTime = realSeconds;
  clock_.unscaledTime += realSeconds;
  // The cap applies before the scale: with a maximum of 0.1 and a timeScale of 0.5, a 0.4 s frame
  // gives a deltaTime of 0.05, while unscaledDeltaTime stays 0.4.
  clock_.deltaTime = std::min(realSeconds, clock_.maximumDeltaTime) * clock_.timeScale;
  clock_.time += clock_.deltaTime;

  // While this is set, PutService parks a replaced service in replaced_, since one of its methods
  // may still be on the stack.
  stepping_ = true;
  ForEachSubsystem([](Subsystem& s) { s.PreUpdate(); });
  RunStarts();
  RunFixedSteps();
  CallEach(kHookUpdate);
  scheduler_.RunFramePhase();
  CallEach(kHookLateUpdate);
  // What the frame destroyed is gone before it is drawn; the second pass takes what the
  // end-of-frame routines destroy.
  RunDestroys();
  if (active_.get() != startedScene_) {
    startedScene_ = active_.get();
    ForEachSubsystem([this](Subsystem& s) { s.SceneStarted(*active_); });
  }
  ForEachSubsystem([](Subsystem& s) { s.Render(); });
  scheduler_.RunEndOfFramePhase();
  RunDestroys();
  // Loads wait until no pass is walking frame_, and compaction follows them so that the holes an
  // unloaded scene leaves are closed in the same step.
  scenes_.RunPending();
  CompactFrameList();
  stepping_ = false;
  replaced_.clear();
}

void Runtime::RunStarts() {
  auto queue = std::move(startQueue_);
  startQueue_.clear();
  for (auto& ref : queue) {
    Component* c = ref.Get();
    if (!c) continue;
    // Cleared even when the component is not live, so that it can be queued again later. A
    // component queued by a Start goes into the fresh queue and waits for the next frame.
    c->startQueued_ = false;
    if (c->live_ && !c->started_) {
      c->started_ = true;
      c->Start();
    }
  }
}

// Time left over is carried on: with 0.02 s steps, a 0.05 s frame runs two and keeps about 0.01 s
// for the next. deltaTime reads as the fixed step meanwhile and is put back at the end.
void Runtime::RunFixedSteps() {
  fixedAccumulator_ += clock_.deltaTime;
  const float frameDelta = clock_.deltaTime;
  clock_.inFixedStep = true;
  clock_.deltaTime = clock_.fixedDeltaTime;
  // The second test keeps a fixed step of zero from looping forever.
  while (fixedAccumulator_ >= clock_.fixedDeltaTime && clock_.fixedDeltaTime > 0.f) {
    fixedAccumulator_ -= clock_.fixedDeltaTime;
    clock_.fixedTime += clock_.fixedDeltaTime;
    CallEach(kHookFixedUpdate);
    ForEachSubsystem([this](Subsystem& s) { s.FixedStep(clock_.fixedDeltaTime); });
  }
  clock_.inFixedStep = false;
  clock_.deltaTime = frameDelta;
}

void Runtime::CallEach(uint8_t hook) {
  const size_t count = frame_.size();  // components added during the pass wait for their Start
  for (size_t i = 0; i < count; ++i) {
    // A hole has hooks of 0, so this test also keeps its null component from being touched.
    if (!(frame_[i].hooks & hook)) continue;
    Component* c = frame_[i].component;
    if (!c->live_ || !c->started_) continue;
    switch (hook) {
      case kHookUpdate: c->Update(); break;
      case kHookLateUpdate: c->LateUpdate(); break;
      case kHookFixedUpdate: c->FixedUpdate(); break;
      default: break;
    }
  }
}

void Runtime::AddToFrame(Component& c) {
  c.frameSlot_ = static_cast<int>(frame_.size());
  frame_.push_back({&c, c.hooks_});
}

// Leaves a hole, because erasing would shift the slots under a running pass. A slot of -1 means
// not listed, which makes a second call harmless.
void Runtime::RemoveFromFrame(Component& c) {
  if (c.frameSlot_ < 0) return;
  frame_[static_cast<size_t>(c.frameSlot_)] = {};
  c.frameSlot_ = -1;
  frameHoles_ = true;
}

void Runtime::CompactFrameList() {
  if (!frameHoles_) return;
  std::erase_if(frame_, [](const FrameEntry& e) { return !e.component; });
  // Every slot after a hole has moved: in A, hole, C, the slot of C goes from 2 to 1.
  for (size_t i = 0; i < frame_.size(); ++i) frame_[i].component->frameSlot_ = static_cast<int>(i);
  frameHoles_ = false;
}

void Runtime::QueueStart(Component& c) {
  if (c.startQueued_) return;
  c.startQueued_ = true;
  startQueue_.emplace_back(&c);
}

void Runtime::Destroy(GameObject& object, float delaySeconds) {
  // The delay runs on scaled time, so it stands still while timeScale is 0.
  if (delaySeconds > 0.f) {
    delayedDestroys_.push_back({clock_.time + delaySeconds, &object});
    return;
  }
  if (object.pendingDestroy_) return;
  object.pendingDestroy_ = true;
  destroyQueue_.emplace_back(&object);
}

void Runtime::Destroy(Component& component) {
  if (&component == &component.GetGameObject().GetTransform()) {
    return Report(component.GetGameObject()).Error("its transform cannot be destroyed on its own");
  }
  // The raw component pointer is only compared with the owner's list in RunDestroys, so a second
  // request for the same component finds nothing and is skipped.
  componentDestroyQueue_.emplace_back(&component.GetGameObject(), &component);
}

void Runtime::SwitchOffForDestroy(GameObject& root) {
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  for (GameObject* go : subtree) go->pendingDestroy_ = true;
  // An inactive root has nothing to switch off. This also keeps DestroyNow from disabling a second
  // time what UnloadActive has already switched off.
  if (!root.activeInHierarchy_) return;
  for (GameObject* go : subtree) go->activeInHierarchy_ = false;
  for (GameObject* go : subtree)
    for (auto& c : go->components_) go->DeactivateComponent(*c);
}

void Runtime::DestroyNow(GameObject& root) {
  SwitchOffForDestroy(root);
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  // By index, as OnDestroy may change the component list. Components that never awoke are not
  // told.
  for (GameObject* go : subtree)
    for (size_t i = 0; i < go->components_.size(); ++i)
      if (go->components_[i]->awoken_) go->components_[i]->OnDestroy();
  // Detached after the hooks, so OnDestroy can still reach the parent.
  root.GetTransform().DetachFromParent();
  for (GameObject* go : subtree) {
    for (auto& c : go->components_) {
      RemoveFromFrame(*c);
      c->StopAllRoutines();
      c->Expire();
    }
    go->Expire();
    go->freed_ = true;
  }
  sweepNeeded_ = true;
}

void Runtime::SweepFreed() {
  if (!sweepNeeded_) return;
  persistent_->EraseFreed();
  active_->EraseFreed();
  sweepNeeded_ = false;
}

void Runtime::RunDestroys() {
  for (size_t i = 0; i < delayedDestroys_.size();) {
    if (delayedDestroys_[i].when <= clock_.time) {
      if (GameObject* go = delayedDestroys_[i].target.Get()) Destroy(*go);
      delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  // OnDestroy may destroy more; keep going until nothing is left.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& [ownerRef, c] : components) {
      GameObject* owner = ownerRef.Get();
      if (!owner) continue;
      auto it = std::find_if(owner->components_.begin(), owner->components_.end(),
                             [c = c](auto& p) { return p.get() == c; });
      if (it == owner->components_.end()) continue;
      // Taken off the owner before the hooks run, and freed at the end of this iteration.
      auto doomed = std::move(*it);
      owner->components_.erase(it);
      if (doomed->live_) {
        doomed->live_ = false;
        doomed->OnDisable();
      }
      if (doomed->awoken_) doomed->OnDestroy();
      RemoveFromFrame(*doomed);
      doomed->StopAllRoutines();
    }
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : objects)
      if (GameObject* go = ref.Get(); go && !go->freed_) DestroyNow(*go);
  }
  SweepFreed();
}

void Runtime::DontDestroyOnLoad(GameObject& object) {
  MoveToScene(object.GetTransform().Root().GetGameObject(), *persistent_);
}

void Runtime::MoveToScene(GameObject& root, Scene& to) {
  if (root.scene_ == &to) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  Scene& from = *root.scene_;
  // Adopt appends, so the moved objects come after those already in the target scene, parents
  // first.
  for (GameObject* go : subtree) to.Adopt(from.Release(*go));
}

Subsystem& Runtime::AddSubsystem(std::unique_ptr<Subsystem> subsystem) {
  subsystems_.push_back(std::move(subsystem));
  return *subsystems_.back();
}

Subsystem* Runtime::FindService(int id) const {
  return id < static_cast<int>(services_.size()) ? services_[static_cast<size_t>(id)] : nullptr;
}

Subsystem& Runtime::PutService(int id, std::unique_ptr<Subsystem> backend) {
  if (id >= static_cast<int>(services_.size())) services_.resize(static_cast<size_t>(id) + 1, nullptr);
  Subsystem*& slot = services_[static_cast<size_t>(id)];
  Subsystem& put = *backend;
  // A replacement takes over the old position in the frame order; a first backend goes to the end.
  auto it = std::find_if(subsystems_.begin(), subsystems_.end(), [old = slot](auto& s) { return s.get() == old; });
  if (slot && it != subsystems_.end()) {
    // It may be running this very pass, so it goes once the frame is over.
    std::swap(*it, backend);
    if (stepping_) replaced_.push_back(std::move(backend));
  } else {
    subsystems_.push_back(std::move(backend));
  }
  slot = &put;
  return put;
}

namespace {
// Each scene's components are gathered as Refs before any call, so one destroyed by an earlier
// call is skipped.
template <class Call>
void ForEachLiveComponent(Scene& a, Scene& b, Call call) {
  for (Scene* scene : {&a, &b}) {
    std::vector<Ref<Component>> live;
    for (auto& go : scene->Objects())
      for (auto& c : go->Components())
        if (c->IsActiveAndEnabled()) live.emplace_back(c.get());
    for (auto& ref : live)
      if (Component* c = ref.Get()) call(*c);
  }
}
}  // namespace

void Runtime::Quit() {
  if (quitting_) return;
  quitting_ = true;
  ForEachLiveComponent(*persistent_, *active_, [](Component& c) { c.OnApplicationQuit(); });
}

void Runtime::Restart() {
  // Set before Quit, so OnApplicationQuit can already see that a restart was asked for.
  restartAsked_ = true;
  Quit();
}

void Runtime::SendApplicationPause(bool paused) {
  ForEachLiveComponent(*persistent_, *active_, [&](Component& c) { c.OnApplicationPause(paused); });
}

void Runtime::SendApplicationFocus(bool focused) {
  ForEachLiveComponent(*persistent_, *active_, [&](Component& c) { c.OnApplicationFocus(focused); });
}

// Empties active_ but leaves the emptied scene there for the caller to replace. Subsystems are
// told first, while its objects still exist.
void Runtime::UnloadActive() {
  Scene& old = *active_;
  ForEachSubsystem([&old](Subsystem& s) { s.SceneUnloading(old); });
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
  std::vector<GameObject*> changed;
  for (size_t i = 0; i < active_->objects_.size(); ++i) {
    GameObject& go = *active_->objects_[i];
    if (!go.GetTransform().Parent() && go.activeSelf_ && !go.activeInHierarchy_)
      go.CollectActivityChange(true, changed);
  }
  // Runs only once the flags of all roots are set.
  GameObject::RunActivityChange(changed, true);
}

}  // namespace engine
