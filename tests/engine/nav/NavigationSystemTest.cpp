// When the service makes and drops the mesh of a scene, and agents read from scene files.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavComponents.h"
#include "tests/engine/nav/NavTestSupport.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {
namespace {

using namespace house;

// A floor far from the house, so the two meshes cannot be mistaken for each other.
NavMeshSource Yard() {
  NavMeshSource source;
  AppendBox(source.triangles, {100.f, -kSlab, 0.f}, {110.f, 0.f, 10.f});
  return source;
}

// Says from its OnDestroy whether a mesh could still be had.
class MeshProbe : public Component {
 public:
  bool* sawMesh = nullptr;
  // Asking is the point: a service that makes meshes on demand could be tempted to build one here
  // for a scene being torn down. sawMesh must be set before the object is destroyed.
  void OnDestroy() override { *sawMesh = Navigation::ActiveMesh() != nullptr; }
};

// Counts by scene name how often geometry is collected, which is how the tests tell a new build
// from a kept mesh. Scene names other than Yard and Empty get the house, so a test can register
// its own scene and still have a floor.
class NavigationSystemTest : public EngineTest {
 protected:
  NavigationSystemTest() {
    NavigationOptions options;
    options.collect = [this](Scene& scene) {
      ++collects_[scene.Name()];
      objectsSeen_ = scene.Objects().size();
      if (scene.Name() == "Yard") return Yard();
      if (scene.Name() == "Empty") return NavMeshSource{};
      return TwoFloorHouse();
    };
    nav_ = &InstallNavigation(Rt(), std::move(options));
    for (const char* name : {"House", "Yard", "Empty"}) Rt().Scenes().RegisterCodeScene(name, [](Scene&) {});
  }

  NavigationSystem* nav_ = nullptr;
  std::map<std::string, int> collects_;
  size_t objectsSeen_ = 0;
};

TEST_F(NavigationSystemTest, MakesTheMeshOnTheScenesFirstFrameWithNoOneAsking) {
  ASSERT_TRUE(Rt().Scenes().LoadNow("House"));
  // Loading by itself collects nothing when no object in the scene asks for the mesh.
  EXPECT_EQ(collects_["House"], 0);
  Frames(1);
  EXPECT_EQ(collects_["House"], 1);
  EXPECT_EQ(nav_->Origin(), NavMeshOrigin::Built);
  Frames(10);
  EXPECT_EQ(collects_["House"], 1);
}

TEST_F(NavigationSystemTest, AnAgentWakingInALoadingSceneGetsTheMeshOfTheWholeScene) {
  // The agent is added before the other two objects exist and before it has its position.
  // Collecting at that moment would see one object instead of three, so the work has to wait until
  // the scene is filled.
  Rt().Scenes().RegisterCodeScene("Haunt", [](Scene& scene) {
    scene.CreateObject("Monster").AddComponent<NavMeshAgent>().GetTransform().SetPosition({-6.f, 0.f, -6.f});
    scene.CreateObject("Bag");
    scene.CreateObject("Door");
  });
  ASSERT_TRUE(Rt().Scenes().LoadNow("Haunt"));
  // No frame has run yet: the agent's need for a mesh is met within the load.
  EXPECT_EQ(collects_["Haunt"], 1);
  EXPECT_EQ(objectsSeen_, 3u);
  auto* monster = GameObject::Find("Monster");
  ASSERT_TRUE(monster);
  EXPECT_TRUE(monster->GetComponent<NavMeshAgent>()->IsOnNavMesh());
}

TEST_F(NavigationSystemTest, UnloadingDropsTheMeshAndTheNextSceneMakesItsOwn) {
  ASSERT_TRUE(Rt().Scenes().LoadNow("House"));
  GameObject& keeper = GameObject::Create("Keeper");
  DontDestroyOnLoad(keeper);
  keeper.GetTransform().SetPosition({-6.f, 0.f, -6.f});
  NavMeshAgent& agent = keeper.AddComponent<NavMeshAgent>();
  ASSERT_TRUE(agent.SetDestination({-6.f, 0.f, 6.f}));
  const uint64_t houseGeneration = nav_->Generation();

  ASSERT_TRUE(Rt().Scenes().LoadNow("Yard"));
  Frames(1);
  EXPECT_NE(nav_->Generation(), houseGeneration);
  // This point is on the house's floor, so a hit would mean the old mesh is still answering.
  EXPECT_FALSE(Navigation::SamplePosition({0.f, 0.f, 0.f}, 1.f));
  EXPECT_TRUE(Navigation::SamplePosition({105.f, 0.f, 5.f}, 1.f));
  // The kept agent's path was on the house's mesh: gone, and the agent is off the new one.
  EXPECT_FALSE(agent.HasPath());
  EXPECT_FALSE(agent.IsOnNavMesh());
  EXPECT_TRUE(agent.Warp({105.f, 0.f, 5.f}));
}

TEST_F(NavigationSystemTest, NothingIsAskedOfAnUnloadingScene) {
  ASSERT_TRUE(Rt().Scenes().LoadNow("House"));
  // Starts as true, so the false expected below can only have been written by the probe's
  // OnDestroy.
  bool sawMesh = true;
  GameObject::Create("Probe").AddComponent<MeshProbe>().sawMesh = &sawMesh;
  Frames(1);
  ASSERT_TRUE(Rt().Scenes().LoadNow("Empty"));
  EXPECT_FALSE(sawMesh);
  // Still one: the probe's question during the unload did not cause a second collection.
  EXPECT_EQ(collects_["House"], 1);
}

TEST_F(NavigationSystemTest, ASceneWithNothingToWalkOnHasNoMeshAndIsNotAskedAgain) {
  ASSERT_TRUE(Rt().Scenes().LoadNow("Empty"));
  Frames(5);
  EXPECT_FALSE(nav_->ActiveMesh());
  EXPECT_EQ(nav_->Origin(), NavMeshOrigin::None);
  // Having no mesh must be remembered as a result; otherwise each frame, and the query above,
  // would collect again.
  EXPECT_EQ(collects_["Empty"], 1);
  EXPECT_FALSE(Navigation::SamplePosition({0.f, 0.f, 0.f}, 5.f));
}

class AgentSceneFileTest : public HouseTest {
 protected:
  // The scene file names its components by type, so the agent must be registered before the load.
  static void SetUpTestSuite() { RegisterNavComponents(ComponentRegistry::Instance()); }
};

TEST_F(AgentSceneFileTest, AgentsReadTheirSettingsFromSceneFilesAndBadOnesFallBack) {
  TempFolder content;
  std::filesystem::create_directories(content.Path() / "scenes");
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the scene is loaded.
  std::ofstream(content.Path() / "scenes" / "Haunt.json") << R"({"objects": [
    {"name": "Monster", "position": [-6, 0, -6], "components": [{"type": "NavMeshAgent", "fields": {
      "speed": 5.5, "angularSpeed": 300, "acceleration": 12, "stoppingDistance": 1.5,
      "autoBraking": false, "updateRotation": false}}]},
    {"name": "Broken", "position": [-6, 0, -4], "components": [{"type": "NavMeshAgent", "fields": {
      "speed": -2, "acceleration": 0}}]}]})";
  SceneManager::SetSource(std::make_unique<SceneFile>(content.Path()));
  ASSERT_TRUE(Rt().Scenes().LoadNow("Haunt"));

  const NavMeshAgent* monster = GameObject::Find("Monster")->GetComponent<NavMeshAgent>();
  ASSERT_TRUE(monster);
  EXPECT_EQ(monster->Speed(), 5.5f);
  EXPECT_EQ(monster->AngularSpeed(), 300.f);
  EXPECT_EQ(monster->Acceleration(), 12.f);
  EXPECT_EQ(monster->StoppingDistance(), 1.5f);
  EXPECT_FALSE(monster->AutoBraking());
  EXPECT_FALSE(monster->UpdateRotation());
  EXPECT_TRUE(monster->IsOnNavMesh());

  const NavMeshAgent* broken = GameObject::Find("Broken")->GetComponent<NavMeshAgent>();
  ASSERT_TRUE(broken);
  // Bad values are replaced one field at a time, not clamped: -2 becomes the default 3.5, and an
  // acceleration of 0 counts as bad too and becomes 8.
  EXPECT_EQ(broken->Speed(), 3.5f);
  EXPECT_EQ(broken->Acceleration(), 8.f);
}

}  // namespace
}  // namespace engine::testing
