/*
 * Checks what happens to objects, references and time when one scene replaces another. Two small
 * scenes are registered in code, and a source stands beside them whose one scene fails to build.
 * LoadNow switches within the call, while LoadScene accepts a name and switches at the end of the
 * frame, so the tests run a frame before they look for the result. Objects marked to be kept pass
 * from scene to scene with their whole hierarchy, and a failed load leaves the old scene running.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Kept outside the components because it is read after they are gone. SetUp resets it, as it
// outlives each test.
int destroyedCount = 0;

class Counted : public Component {
 public:
  void OnDestroy() override { ++destroyedCount; }
};

// A source whose scenes all fail to build, like a broken file.
class BrokenSource : public SceneSource {
 public:
  // Claims the name although Build returns null, so a load gets past the name check and fails only
  // while building.
  bool Has(std::string_view name) const override { return name == "Broken"; }
  std::unique_ptr<Scene> Build(std::string_view) override { return nullptr; }
};

class SceneSwitchTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    destroyedCount = 0;
    SceneManager::RegisterCodeScene("A", [](Scene& s) { s.CreateObject("InA").AddComponent<Counted>(); });
    SceneManager::RegisterCodeScene("B", [](Scene& s) { s.CreateObject("InB"); });
    // Scenes registered in code are still found with a source set, as the tests load both kinds.
    SceneManager::SetSource(std::make_unique<BrokenSource>());
  }
};

TEST_F(SceneSwitchTest, UnknownSceneIsRefusedAndNothingChanges) {
  ASSERT_TRUE(Rt().Scenes().LoadNow("A"));
  EXPECT_FALSE(SceneManager::LoadScene("NoSuchScene"));
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "A");
}

TEST_F(SceneSwitchTest, LoadHappensAtEndOfFrameAndDestroysTheOldScene) {
  ASSERT_TRUE(Rt().Scenes().LoadNow("A"));
  // A Ref turns empty when its object is destroyed, so it can be tested after the load, when a
  // plain pointer could not be used.
  Ref<GameObject> inA(GameObject::Find("InA"));
  ASSERT_TRUE(SceneManager::LoadScene("B"));
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "A");
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "B");
  EXPECT_FALSE(inA);
  EXPECT_EQ(destroyedCount, 1);
  EXPECT_NE(GameObject::Find("InB"), nullptr);
}

TEST_F(SceneSwitchTest, KeptObjectsSurviveLoads) {
  ASSERT_TRUE(Rt().Scenes().LoadNow("A"));
  GameObject& keeper = GameObject::Create("Keeper");
  GameObject& child = GameObject::Create("Child");
  child.GetTransform().SetParent(&keeper.GetTransform());
  Rt().DontDestroyOnLoad(child);  // keeps the whole root
  Ref<GameObject> keeperRef(keeper), childRef(child);
  Rt().Scenes().LoadNow("B");
  Rt().Scenes().LoadNow("A");
  EXPECT_TRUE(keeperRef);
  EXPECT_TRUE(childRef);
  // Comparing addresses shows that the same object survived, not a new one with the same name.
  EXPECT_EQ(GameObject::Find("Keeper/Child"), &child);
}

TEST_F(SceneSwitchTest, ChildParentedUnderAKeptObjectMovesWithIt) {
  ASSERT_TRUE(Rt().Scenes().LoadNow("A"));
  GameObject& keeper = GameObject::Create("Keeper");
  Rt().DontDestroyOnLoad(keeper);
  GameObject& inA = *GameObject::Find("InA");
  inA.GetTransform().SetParent(&keeper.GetTransform());
  Ref<GameObject> ref(inA);
  Rt().Scenes().LoadNow("B");
  EXPECT_TRUE(ref);
  EXPECT_EQ(GameObject::Find("Keeper/InA"), &inA);
  // InA carries a Counted, so destroying it with its old scene would have made this 1.
  EXPECT_EQ(destroyedCount, 0);
}

// Destroyed together: the second one's OnDestroy must already see the first as gone.
class Watcher : public Component {
 public:
  Ref<GameObject> other;
  bool otherGone = false;
  // Stores the answer in a field, since it is true only at this moment and Report picks it up
  // afterwards.
  void OnDestroy() override { otherGone = !other; }
};

TEST_F(SceneSwitchTest, ReferencesEmptyAsSoonAsTheirTargetIsDestroyed) {
  bool seenGone = false;
  SceneManager::RegisterCodeScene("Pair", [&](Scene& s) {
    GameObject& first = s.CreateObject("First");
    s.CreateObject("Second").AddComponent<Watcher>().other = &first;
  });
  ASSERT_TRUE(Rt().Scenes().LoadNow("Pair"));
  Watcher* watcher = GameObject::Find("Second")->GetComponent<Watcher>();
  // Carries the result out of the scene, because the Watcher is gone once the load is over. It is
  // added after the Watcher on the same object and relies on its OnDestroy running second, while
  // the Watcher can still be read.
  struct Report : Component {
    Watcher* w = nullptr;
    bool* out = nullptr;
    void OnDestroy() override { *out = w->otherGone; }
  };
  auto& report = GameObject::Find("Second")->AddComponent<Report>();
  report.w = watcher;
  report.out = &seenGone;
  Rt().Scenes().LoadNow("B");
  EXPECT_TRUE(seenGone);
}

TEST_F(SceneSwitchTest, BrokenSceneKeepsThePreviousSceneRunning) {
  ASSERT_TRUE(Rt().Scenes().LoadNow("A"));
  // LoadNow builds within the call and can return the failure; LoadScene below returns true
  // because it has only accepted the name.
  EXPECT_FALSE(Rt().Scenes().LoadNow("Broken"));
  ASSERT_TRUE(SceneManager::LoadScene("Broken"));
  Frames(2);
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "A");
  EXPECT_NE(GameObject::Find("InA"), nullptr);
  auto op = SceneManager::LoadSceneAsync("Broken");
  Frames(1);
  // A failed load also counts as done, so code waiting for the operation is not left waiting;
  // Failed() tells the two apart.
  EXPECT_TRUE(op->IsDone());
  EXPECT_TRUE(op->Failed());
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "A");
}

TEST_F(SceneSwitchTest, TimeSinceLevelLoadRestartsWithEachScene) {
  ASSERT_TRUE(Rt().Scenes().LoadNow("A"));
  Seconds(1.0);
  EXPECT_NEAR(Time::TimeSinceLevelLoad(), 1.0, 1e-4);
  SceneManager::LoadScene("B");
  Frames(1);
  // The switch comes at the end of that frame, so none of the frame's time counts towards the new
  // scene.
  EXPECT_NEAR(Time::TimeSinceLevelLoad(), 0.0, 1e-6);
}

}  // namespace
}  // namespace engine
