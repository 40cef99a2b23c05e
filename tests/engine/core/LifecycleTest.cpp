/*
 * Pins down the order in which lifecycle hooks run and how long destroyed objects stay reachable.
 * Components append entries to one shared list; a test changes some objects, takes the list, steps
 * frames and takes it again, so each comparison covers one phase. Objects made by a scene builder
 * get no hooks until the builder has finished. In a running scene, Awake, OnEnable and OnDisable
 * run inside the call that causes them, while destruction waits for the end of a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Kept outside the fixture so that components can write to it. It outlives a single test, hence
// the clear in SetUp.
std::vector<std::string> calls;

// Records every lifecycle call as "<object>.<hook>".
class Probe : public Component {
 public:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { calls.push_back(GetGameObject().Name() + "." + hook); }
};

// No per-frame hooks: must never be visited by the frame loop.
class Quiet : public Component {
 public:
  void Start() override { calls.push_back(GetGameObject().Name() + ".Start"); }
};

class LifecycleTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    calls.clear();
  }
  // Hands over the entries and leaves the list empty, so the next comparison sees just what came
  // after. Tests also call it for that effect alone, to drop the calls of their setup.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, SceneLoadAwakensEverythingBeforeAnyStart) {
  SceneManager::RegisterCodeScene("Two", [](Scene& s) {
    auto& a = s.CreateObject("A");
    a.AddComponent<Probe>();
    auto& b = s.CreateObject("B");
    // Disabled before the builder returns and so before any hook runs, which is why B records
    // Awake without OnEnable or OnDisable.
    b.AddComponent<Probe>().SetEnabled(false);
    auto& c = s.CreateObject("C");
    c.AddComponent<Probe>();
    c.SetActive(false);
  });
  ASSERT_TRUE(Rt().Scenes().LoadNow("Two"));
  // Disabled components still wake; inactive objects do nothing at all.
  EXPECT_EQ(Take(), (Calls{"A.Awake", "A.OnEnable", "B.Awake"}));
  Frames(1);
  EXPECT_EQ(Take(), (Calls{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

// One row of the table: the two flags, then the exact calls expected on creation and in the first
// frame.
struct ActivationCase {
  const char* name;
  bool objectActive;
  bool componentEnabled;
  Calls onCreate;
  Calls onFirstFrame;
};

class ActivationTable : public LifecycleTest, public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(ActivationTable, CreateThenStep) {
  const auto& p = GetParam();
  GameObject& go = GameObject::Create("X");
  go.SetActive(p.objectActive);
  // On an active object AddComponent wakes the probe at once, so disabling it afterwards records
  // OnEnable and then OnDisable. On an inactive object neither call records anything.
  go.AddComponent<Probe>().SetEnabled(p.componentEnabled);
  EXPECT_EQ(Take(), p.onCreate);
  Frames(1);
  Calls expectedFrame = p.onFirstFrame;
  EXPECT_EQ(Take(), expectedFrame);
}

// The last argument turns each row's name into part of the test's name, so names must be unique
// and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActivationTable,
    ::testing::Values(
        ActivationCase{"active_enabled", true, true, {"X.Awake", "X.OnEnable"},
                       {"X.Start", "X.FixedUpdate", "X.Update", "X.LateUpdate"}},
        ActivationCase{"active_disabled", true, false, {"X.Awake", "X.OnEnable", "X.OnDisable"}, {}},
        ActivationCase{"inactive_enabled", false, true, {}, {}},
        ActivationCase{"inactive_disabled", false, false, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The flags match the active_disabled row, but the outcome differs: Awake alone, without the
// OnEnable and OnDisable pair.
TEST_F(LifecycleTest, ActiveDisabledAttachedBeforeRunningScene) {
  // Attached while the scene is being built, so nothing runs before the flag is set.
  SceneManager::RegisterCodeScene("S", [](Scene& s) { s.CreateObject("X").AddComponent<Probe>().SetEnabled(false); });
  Rt().Scenes().LoadNow("S");
  EXPECT_EQ(Take(), (Calls{"X.Awake"}));
  Frames(1);
  EXPECT_EQ(Take(), Calls{});
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActivated) {
  GameObject& go = GameObject::Create("X");
  go.SetActive(false);
  go.AddComponent<Probe>();
  Frames(2);
  EXPECT_EQ(Take(), Calls{});
  go.SetActive(true);
  EXPECT_EQ(Take(), (Calls{"X.Awake", "X.OnEnable"}));
  // Off and on again before any frame has run since waking: Start is still owed, and the next
  // frame runs it once.
  go.SetActive(false);
  go.SetActive(true);
  // Awake and Start happen once only.
  EXPECT_EQ(Take(), (Calls{"X.OnDisable", "X.OnEnable"}));
  Frames(1);
  EXPECT_EQ(Take(), (Calls{"X.Start", "X.FixedUpdate", "X.Update", "X.LateUpdate"}));
}

// Activates its target from inside Update; the target wakes at once and starts next frame.
class Activator : public Component {
 public:
  // May stay unset. A set target is activated on every Update, which records nothing once it is
  // active.
  Ref<GameObject> target;
  void Update() override {
    calls.push_back("Activator.Update");
    if (target) target->SetActive(true);
  }
};

TEST_F(LifecycleTest, EnablingDuringAnotherCallRunsAwakeAtOnceAndStartNextFrame) {
  GameObject& later = GameObject::Create("Later");
  later.SetActive(false);
  later.AddComponent<Probe>();
  GameObject& a = GameObject::Create("A");
  a.AddComponent<Activator>().target = &later;
  Frames(1);
  // Later takes no further part in this frame: even its LateUpdate is left out, though that phase
  // comes after Update.
  EXPECT_EQ(Take(), (Calls{"Activator.Update", "Later.Awake", "Later.OnEnable"}));
  Frames(1);
  // Later was created first and is updated first; LateUpdate is a separate phase after both
  // Updates.
  EXPECT_EQ(Take(), (Calls{"Later.Start", "Later.FixedUpdate", "Later.Update", "Activator.Update", "Later.LateUpdate"}));
}

class SelfDestroyer : public Component {
 public:
  void Update() override {
    calls.push_back(GetGameObject().Name() + ".Update");
    // The object stays valid after this call, so the hooks still due in this frame reach it.
    Rt().Destroy(GetGameObject());
  }
  void OnDestroy() override { calls.push_back(GetGameObject().Name() + ".OnDestroy"); }
  static Runtime& Rt() { return Runtime::Current(); }
};

TEST_F(LifecycleTest, DestroyDuringUpdateHappensAtEndOfFrame) {
  GameObject& a = GameObject::Create("A");
  a.AddComponent<SelfDestroyer>();
  a.AddComponent<Probe>();
  Ref<GameObject> ref(a);
  // Two components sit on A, so Update and OnDestroy are recorded twice; OnDisable appears once
  // because SelfDestroyer does not record it.
  Frames(1);
  // The rest of the frame still runs for the doomed object.
  EXPECT_EQ(Take(), (Calls{"A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "A.Update",
                           "A.LateUpdate", "A.OnDisable", "A.OnDestroy", "A.OnDestroy"}));
  EXPECT_FALSE(ref);
  Frames(1);
  EXPECT_EQ(Take(), Calls{});
}

TEST_F(LifecycleTest, DestroyingParentTakesChildrenAndEmptiesHandles) {
  GameObject& parent = GameObject::Create("P");
  GameObject& child = GameObject::Create("C");
  child.GetTransform().SetParent(&parent.GetTransform());
  Probe& probe = child.AddComponent<Probe>();
  Ref<Probe> probeRef(probe);
  Ref<GameObject> childRef(child);
  Take();
  // Called between frames, yet nothing goes until the next frame ends. The child and its probe
  // then go with the parent, which empties handles to either.
  Rt().Destroy(parent);
  EXPECT_TRUE(childRef);  // still there until the frame ends
  Frames(1);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(probeRef);
  EXPECT_EQ(GameObject::Find("C"), nullptr);
}

TEST_F(LifecycleTest, DestroyedComponentLeavesItsObject) {
  GameObject& go = GameObject::Create("X");
  Probe& probe = go.AddComponent<Probe>();
  Ref<Probe> ref(probe);
  Frames(1);
  Take();
  // The probe still gets one whole frame before OnDisable and OnDestroy; its object stays.
  Rt().Destroy(probe);
  Frames(1);
  EXPECT_EQ(Take(), (Calls{"X.FixedUpdate", "X.Update", "X.LateUpdate", "X.OnDisable", "X.OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_EQ(go.GetComponent<Probe>(), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledTime) {
  GameObject& go = GameObject::Create("X");
  Ref<GameObject> ref(go);
  Rt().Destroy(go, 0.5f);
  // The two waits fall on either side of the delay: 0.45 s is short of 0.5 s, and 0.45 + 0.1 =
  // 0.55 s is past it.
  Seconds(0.45);
  EXPECT_TRUE(ref);
  Seconds(0.1);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ComponentsWithoutFrameHooksStillStart) {
  GameObject::Create("Q").AddComponent<Quiet>();
  // Three frames but one entry, so Start is not repeated either.
  Frames(3);
  EXPECT_EQ(Take(), (Calls{"Q.Start"}));
}

TEST_F(LifecycleTest, FixedStepsFollowElapsedTime) {
  Time::SetFixedDeltaTime(0.02f);
  GameObject::Create("X").AddComponent<Probe>();
  Take();
  Rt().Step(0.05f);  // two and a half fixed steps of 0.02
  auto frame = Take();
  EXPECT_EQ(std::count(frame.begin(), frame.end(), "X.FixedUpdate"), 2);
  Rt().Step(0.01f);  // the half left over completes a third
  frame = Take();
  EXPECT_EQ(std::count(frame.begin(), frame.end(), "X.FixedUpdate"), 1);
  // At scale 0 the step adds 0.05 x 0 = 0 s towards the next fixed step, so none falls due.
  Time::SetTimeScale(0.f);
  Rt().Step(0.05f);
  frame = Take();
  EXPECT_EQ(std::count(frame.begin(), frame.end(), "X.FixedUpdate"), 0);
  EXPECT_EQ(std::count(frame.begin(), frame.end(), "X.Update"), 1);  // Update runs at time scale 0
}

TEST_F(LifecycleTest, FindsSeeActiveObjectsByNameTagAndType) {
  GameObject& a = GameObject::Create("Heart");
  a.SetTag("Heart");
  a.AddComponent<Quiet>();
  GameObject& hidden = GameObject::Create("Hidden");
  hidden.SetTag("Heart");
  hidden.AddComponent<Quiet>();
  // Switched off but not destroyed: searches by name, by tag and by type pass over it, and only
  // the type search given `true` counts it, 2 against 1.
  hidden.SetActive(false);
  GameObject& child = GameObject::Create("Eye");
  child.GetTransform().SetParent(&a.GetTransform());

  EXPECT_EQ(GameObject::Find("Heart"), &a);
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
  // A slash leads from a parent's name to its child's.
  EXPECT_EQ(GameObject::Find("Heart/Eye"), &child);
  EXPECT_EQ(GameObject::FindWithTag("Heart"), &a);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Heart").size(), 1u);
  EXPECT_EQ(FindObjectsOfType<Quiet>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<Quiet>(true).size(), 2u);
}

TEST_F(LifecycleTest, LeavingASceneDisablesEverythingBeforeDestroyingAnything) {
  SceneManager::RegisterCodeScene("S", [](Scene& s) {
    s.CreateObject("A").AddComponent<Probe>();
    s.CreateObject("B").AddComponent<Probe>();
  });
  SceneManager::RegisterCodeScene("Next", [](Scene&) {});
  Rt().Scenes().LoadNow("S");
  // Drops the waking calls of A and B, so that the list shows the second load alone.
  Take();
  Rt().Scenes().LoadNow("Next");
  // B's OnDisable can still read A, as a level saving a menu setting when it closes does.
  EXPECT_EQ(Take(), (Calls{"A.OnDisable", "B.OnDisable", "A.OnDestroy", "B.OnDestroy"}));
}

TEST_F(LifecycleTest, AwakeFindsObjectsLaterInTheFile) {
  struct Finder : Component {
    GameObject* found = nullptr;
    void Awake() override { found = GameObject::Find("Later"); }
  };
  Finder* finder = nullptr;
  SceneManager::RegisterCodeScene("S", [&](Scene& s) {
    // Later does not exist yet at this point. If Awake ran inside AddComponent, as it does in a
    // running scene, the search would find nothing; it succeeds because waking waits until the
    // builder has returned.
    finder = &s.CreateObject("First").AddComponent<Finder>();
    s.CreateObject("Later");
  });
  Rt().Scenes().LoadNow("S");
  ASSERT_NE(finder, nullptr);
  EXPECT_NE(finder->found, nullptr);
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenAndReactivationRestoresThem) {
  GameObject& parent = GameObject::Create("P");
  GameObject& child = GameObject::Create("C");
  child.GetTransform().SetParent(&parent.GetTransform());
  child.AddComponent<Probe>();
  Take();
  // Only the child's state in the hierarchy changes and its own flag stays true, so switching the
  // parent on again is enough to enable it. Awake is not repeated.
  parent.SetActive(false);
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_EQ(Take(), (Calls{"C.OnDisable"}));
  parent.SetActive(true);
  EXPECT_EQ(Take(), (Calls{"C.OnEnable"}));
}

}  // namespace
}  // namespace engine
