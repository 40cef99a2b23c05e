/*
 * Checks copying a prefab file or a live object tree into the active scene. A copy is filled
 * completely, with references among its parts pointing at its own parts, before its Awake and
 * OnEnable calls run; Start follows in a later frame. Probes write their calls to one shared list,
 * Calls(), which is cleared before the step being measured. LiveCopyTest adds a scene built in
 * code, whose chest refers to objects both inside and outside itself.
 */
#include "engine/core/Instantiate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "tests/engine/core/SceneTestSupport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/EventLogFile.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Never registered: a copy has to go without it.
class Unlisted : public Component {};

class InstantiateTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The fixture files name component types such as Probe, so the types are registered before a
    // prefab is read.
    RegisterSceneTestComponents();
    PrefabLibrary::SetContentFolder(kFixtures);
    Calls().clear();
  }

  static GameObject& Child(const GameObject& parent, std::string_view path) {
    Transform* found = parent.GetTransform().Find(path);
    EXPECT_TRUE(found) << path;
    // On a wrong path the test is already marked as failed; returning the root object gives the
    // caller a usable reference, so the test can run on.
    return found ? found->GetGameObject() : parent.GetTransform().Root().GetGameObject();
  }
};

TEST_F(InstantiateTest, PrefabCopyWakesWithEveryFieldAlreadySet) {
  GameObject& bag = Instantiate(PrefabRef{"Bag"});
  EXPECT_EQ(bag.Name(), "Bag(Clone)");
  EXPECT_EQ(bag.Tag(), "Loot");
  EXPECT_TRUE(bag.ActiveInHierarchy());
  // The root's Awake already sees the child's note: nothing woke before the whole copy was filled.
  EXPECT_THAT(Calls(), ElementsAre("Bag(Clone).Awake note=bag partner=glow", "Bag(Clone).OnEnable",
                                   "Glow.Awake note=glow partner=bag", "Glow.OnEnable"));
  Probe* root = bag.GetComponent<Probe>();
  Probe* glow = Child(bag, "Glow").GetComponent<Probe>();
  EXPECT_EQ(root->partner.Get(), glow);
  EXPECT_EQ(glow->partner.Get(), root);

  // Waking happened inside Instantiate. Emptying the list leaves just what the next frame adds,
  // the two Starts.
  Calls().clear();
  Frames(1);
  EXPECT_THAT(Calls(), ElementsAre("Bag(Clone).Start", "Glow.Start"));
}

TEST_F(InstantiateTest, EachPrefabCopyIsItsOwnAndTakesThePoseItIsGiven) {
  GameObject& shelf = GameObject::Create("Shelf");
  shelf.GetTransform().SetPosition({0.f, 1.f, 0.f});
  GameObject& first = Instantiate(PrefabRef{"Bag"});
  // A given position is in world space even with a parent: below a shelf at height 1 this copy
  // still ends at y = 0.
  GameObject& placed = Instantiate(PrefabRef{"Bag"}, Vector3{4.f, 0.f, 2.f}, Quaternion::Euler(0.f, 180.f, 0.f),
                                   &shelf.GetTransform());
  // Without a pose the prefab's own (0, 0.5, 0) is used as the local position, so the same shelf
  // lifts the copy to a world y of 1 + 0.5 = 1.5.
  GameObject& shelved = Instantiate(PrefabRef{"Bag"}, std::nullopt, std::nullopt, &shelf.GetTransform());

  EXPECT_EQ(placed.GetComponent<Probe>()->partner.Get(), Child(placed, "Glow").GetComponent<Probe>());
  EXPECT_EQ(Child(placed, "Glow").GetComponent<Probe>()->partner.Get(), placed.GetComponent<Probe>());
  EXPECT_NE(placed.GetComponent<Probe>()->partner.Get(), first.GetComponent<Probe>()->partner.Get());

  EXPECT_EQ(first.GetTransform().Position(), (Vector3{0.f, 0.5f, 0.f}));
  EXPECT_EQ(placed.GetTransform().Parent(), &shelf.GetTransform());
  EXPECT_EQ(placed.GetTransform().Position(), (Vector3{4.f, 0.f, 2.f}));
  EXPECT_EQ(placed.GetTransform().Rotation(), Quaternion::Euler(0.f, 180.f, 0.f));
  EXPECT_EQ(shelved.GetTransform().LocalPosition(), (Vector3{0.f, 0.5f, 0.f}));
  EXPECT_EQ(shelved.GetTransform().Position(), (Vector3{0.f, 1.5f, 0.f}));
}

TEST_F(InstantiateTest, InactivePrefabRootSleepsUntilActivated) {
  GameObject& bag = Instantiate(PrefabRef{"SleepingBag"});
  EXPECT_FALSE(bag.ActiveSelf());
  EXPECT_THAT(Calls(), IsEmpty());
  // Waking was put off, not skipped: Awake and OnEnable run inside this call, before any frame is
  // stepped.
  bag.SetActive(true);
  EXPECT_THAT(Calls(), ElementsAre("SleepingBag(Clone).Awake note=asleep partner=-", "SleepingBag(Clone).OnEnable"));
}

TEST_F(InstantiateTest, PrefabIsReadOnceAndKept) {
  ScratchFolder scratch;
  std::filesystem::copy_file(kFixtures / "prefabs" / "Bag.json", scratch.Path() / "prefabs" / "Bag.json");
  PrefabLibrary::SetContentFolder(scratch.Path());
  Instantiate(PrefabRef{"Bag"});
  // With the file gone, the second copy can only come from what the library kept after the first.
  std::filesystem::remove(scratch.Path() / "prefabs" / "Bag.json");
  GameObject& again = Instantiate(PrefabRef{"Bag"});
  EXPECT_EQ(again.Name(), "Bag(Clone)");
  EXPECT_THAT(again.GetTransform().Children(), SizeIs(1));
}

TEST_F(InstantiateTest, BrokenOrMissingPrefabGivesAnEmptyInactiveObject) {
  struct Case {
    const char* prefab;
    std::string error;
  };
  const std::string prefabs = (kFixtures / "prefabs").string();
  const std::vector<Case> cases = {
      {"BrokenBag", prefabs + "/BrokenBag.json: object 'BrokenBag/Glow' field 'nite' of Probe: no such field "
                              "(Probe has note, partner, outside)"},
      {"Pair", prefabs + "/Pair.json: a prefab holds exactly one object, not 2"},
      {"Nope", prefabs + "/Nope.json: there is no such prefab"},
  };
  ScratchFolder scratch;
  Scene& scene = SceneManager::GetActiveScene();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prefab);
    // A fresh log for each case, so that the error list must hold this case's one message and
    // nothing from the case before.
    EventLogFile log;
    const size_t before = scene.Objects().size();
    // A failed load still returns an object, so callers always have a valid reference. It bears
    // the prefab's name without "(Clone)", is switched off and has one component.
    GameObject& stand = Instantiate(PrefabRef{c.prefab});
    EXPECT_EQ(stand.Name(), c.prefab);
    EXPECT_FALSE(stand.ActiveSelf());
    EXPECT_THAT(stand.Components(), SizeIs(1));
    EXPECT_THAT(log.Errors(), ElementsAre(c.error));
    // Destroyed objects leave at the end of a frame, so one has to pass before the scene is
    // counted.
    Frames(1);
    EXPECT_THAT(scene.Objects(), SizeIs(before + 1));  // what was built of it is gone
    EXPECT_THAT(Calls(), IsEmpty());                  // and none of it ever woke
  }
}

TEST_F(InstantiateTest, PrefabNamedInASceneFileSpawnsWhenItsOwnerStarts) {
  SceneManager::SetSource(std::make_unique<SceneFile>(kFixtures));
  ASSERT_TRUE(Rt().Scenes().LoadNow("Spawn"));
  Frames(1);
  Spawner* spawner = FindObjectOfType<Spawner>();
  ASSERT_TRUE(spawner && spawner->spawned);
  EXPECT_EQ(spawner->spawned->GetTransform().Position(), (Vector3{1.f, 2.f, 3.f}));
  // The list holds no Start of the copy: an object spawned during a frame gets its Start in a
  // later one.
  EXPECT_THAT(Calls(), ElementsAre("Bag(Clone).Awake note=bag partner=glow", "Bag(Clone).OnEnable",
                                   "Glow.Awake note=glow partner=bag", "Glow.OnEnable"));
}

// Gives each test the same tree: Lid and the inactive Hidden sit under Chest, while Exit stands
// apart. The probes of Chest and Lid refer to each other, Lid's probe also refers back to Chest
// itself, and Chest's probe and door refer to Exit, so both kinds of reference are there to be
// copied.
class LiveCopyTest : public InstantiateTest {
 protected:
  void SetUp() override {
    InstantiateTest::SetUp();
    SceneManager::RegisterCodeScene("Vault", [](Scene& s) {
      GameObject& exit = s.CreateObject("Exit");
      GameObject& chest = s.CreateObject("Chest");
      GameObject& lid = s.CreateObject("Lid");
      GameObject& hidden = s.CreateObject("Hidden");
      lid.GetTransform().SetParent(&chest.GetTransform(), false);
      hidden.GetTransform().SetParent(&chest.GetTransform(), false);
      hidden.SetActive(false);
      chest.SetTag("Loot");
      chest.SetLayer(8);

      auto& chestProbe = chest.AddComponent<Probe>();
      auto& lidProbe = lid.AddComponent<Probe>();
      auto& lamp = lid.AddComponent<Lamp>();
      auto& door = chest.AddComponent<Door>();
      chest.AddComponent<Unlisted>();
      hidden.AddComponent<Probe>().note = "hidden";
      chestProbe.note = "chest";
      chestProbe.partner = &lidProbe;
      chestProbe.outside = &exit;
      lidProbe.note = "lid";
      lidProbe.partner = &chestProbe;
      lidProbe.outside = &chest;
      lamp.label = "inner";
      door.target = &exit;
      door.lamp = &lamp;
    });
    ASSERT_TRUE(Rt().Scenes().LoadNow("Vault"));
    // Lets the originals run their Start before the list is cleared, so that later entries come
    // from the copy or from a test's own changes.
    Frames(1);
    chest_ = GameObject::Find("Chest");
    Calls().clear();
  }

  GameObject* chest_ = nullptr;
};

TEST_F(LiveCopyTest, RemapsReferencesInsideTheCopyAndKeepsThoseOutside) {
  GameObject& lid = Child(*chest_, "Lid");
  GameObject& exit = *GameObject::Find("Exit");
  // Where a target lies decides what the copy refers to. Lid's probe is in the chest's tree, so
  // the copied partner is the copied lid's probe; Exit is outside, so original and copy share the
  // one Exit.
  GameObject& copy = Instantiate(*chest_);
  GameObject& copyLid = Child(copy, "Lid");

  EXPECT_EQ(copy.Name(), "Chest(Clone)");
  EXPECT_EQ(copy.Tag(), "Loot");
  EXPECT_EQ(copy.Layer(), 8);
  EXPECT_FALSE(Child(copy, "Hidden").ActiveSelf());
  Probe& copyProbe = *copy.GetComponent<Probe>();
  Probe& copyLidProbe = *copyLid.GetComponent<Probe>();
  EXPECT_EQ(copyProbe.partner.Get(), &copyLidProbe);
  EXPECT_EQ(copyLidProbe.partner.Get(), &copyProbe);
  EXPECT_EQ(copyLidProbe.outside.Get(), &copy);  // the original root itself counts as inside
  EXPECT_EQ(copyProbe.outside.Get(), &exit);
  EXPECT_EQ(copy.GetComponent<Door>()->target.Get(), &exit);
  EXPECT_EQ(copy.GetComponent<Door>()->lamp.Get(), copyLid.GetComponent<Lamp>());
  EXPECT_EQ(copyLid.GetComponent<Lamp>()->label, "inner");
  EXPECT_EQ(copy.GetComponent<Unlisted>(), nullptr);
  EXPECT_EQ(chest_->GetComponent<Probe>()->partner.Get(), lid.GetComponent<Probe>());  // the original is untouched
}

TEST_F(LiveCopyTest, CopiesLiveValuesAndWakesOnlyWhatIsActiveAndEnabled) {
  // Set after the scene was built, so "opened" in the copy shows that current values are taken,
  // not the "chest" given by the builder.
  chest_->GetComponent<Probe>()->note = "opened";
  Child(*chest_, "Lid").GetComponent<Probe>()->SetEnabled(false);
  Calls().clear();
  GameObject& copy = Instantiate(*chest_);
  // A disabled component still wakes; the inactive child does nothing; nothing is switched off on the way.
  EXPECT_THAT(Calls(), ElementsAre("Chest(Clone).Awake note=opened partner=lid", "Chest(Clone).OnEnable",
                                   "Lid.Awake note=lid partner=opened"));
  EXPECT_FALSE(Child(copy, "Lid").GetComponent<Probe>()->Enabled());
  Calls().clear();
  Frames(1);
  // The copied lid's probe is disabled, so the chest's probe is the one that starts.
  EXPECT_THAT(Calls(), ElementsAre("Chest(Clone).Start"));
}

TEST_F(LiveCopyTest, InactiveOriginalGivesAnInactiveCopy) {
  chest_->SetActive(false);
  // Switching the original off records its own OnDisable, which must not be taken for a call of
  // the copy.
  Calls().clear();
  GameObject& copy = Instantiate(*chest_);
  EXPECT_FALSE(copy.ActiveSelf());
  EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(InstantiateTest, LiveCopyTakesTheWorldPoseOrItsLocalPoseUnderAParent) {
  GameObject& base = GameObject::Create("Base");
  // Moved and turned, so that the crate's world pose differs from its local one and the two ways
  // of copying can be told apart.
  base.GetTransform().SetPositionAndRotation({10.f, 0.f, 0.f}, Quaternion::Euler(0.f, 90.f, 0.f));
  GameObject& crate = GameObject::Create("Crate");
  crate.GetTransform().SetParent(&base.GetTransform(), false);
  crate.GetTransform().SetLocalPosition({1.f, 0.f, 0.f});
  GameObject& elsewhere = GameObject::Create("Elsewhere");
  elsewhere.GetTransform().SetPosition({0.f, 5.f, 0.f});

  GameObject& loose = Instantiate(crate);
  EXPECT_EQ(loose.GetTransform().Parent(), nullptr);
  EXPECT_EQ(loose.GetTransform().Position(), crate.GetTransform().Position());
  EXPECT_EQ(loose.GetTransform().Rotation(), crate.GetTransform().Rotation());

  // Under a new parent the local pose is kept: (1, 0, 0) below Elsewhere at (0, 5, 0) gives (1, 5,
  // 0), and Base plays no part.
  GameObject& held = Instantiate(crate, &elsewhere.GetTransform());
  EXPECT_EQ(held.GetTransform().Parent(), &elsewhere.GetTransform());
  EXPECT_EQ(held.GetTransform().Position(), (Vector3{1.f, 5.f, 0.f}));
}

}  // namespace
}  // namespace engine::testing
