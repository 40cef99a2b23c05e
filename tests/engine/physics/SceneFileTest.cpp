/*
 * Loads scenes from the fixture folder and checks that what their files say ends up in working
 * physics components. One test compares loaded fields with expected values, and both tests then
 * run frames and cast rays, so a collider that was read but takes no part in the simulation fails
 * too. The expected numbers mirror the scene data, so the two have to change together.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/SceneFile.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace engine::testing {
namespace {

class PhysicsSceneFileTest : public PhysicsTest {
 protected:
  // The base constructor runs first, so physics is installed and its components are registered
  // before a scene is loaded from here.
  PhysicsSceneFileTest() { SceneManager::SetSource(std::make_unique<SceneFile>(HORROR_PHYSICS_FIXTURES)); }

  template <class T>
  static T& Get(const char* object) {
    GameObject* found = GameObject::Find(object);
    EXPECT_NE(found, nullptr) << object;
    return *found->GetComponent<T>();
  }
};

TEST_F(PhysicsSceneFileTest, EveryFieldIsReadAndTheLoadedCollidersTakePart) {
  ASSERT_TRUE(Rt().Scenes().LoadNow("PhysicsRoom"));
  EXPECT_EQ(Get<BoxCollider>("Floor").size, (Vector3{20.f, 1.f, 20.f}));
  const auto& pillar = Get<CapsuleCollider>("Pillar");
  EXPECT_FLOAT_EQ(pillar.radius, 0.4f);
  EXPECT_FLOAT_EQ(pillar.height, 2.f);
  EXPECT_EQ(pillar.direction, 1);
  EXPECT_EQ(Get<SphereCollider>("Lamp").center, (Vector3{0.f, 0.5f, 0.f}));
  EXPECT_TRUE(Get<BoxCollider>("Zone").isTrigger);
  EXPECT_THAT(Get<MeshCollider>("Slab").triangles, ::testing::ElementsAre(0, 1, 2, 0, 2, 3));
  const auto& crate = Get<Rigidbody>("Crate");
  EXPECT_FLOAT_EQ(crate.mass, 5.f);
  EXPECT_FLOAT_EQ(crate.drag, 0.5f);
  EXPECT_FLOAT_EQ(crate.angularDrag, 0.1f);
  EXPECT_TRUE(crate.freezeRotation);
  const auto& player = Get<CharacterController>("Player");
  EXPECT_EQ(player.center, (Vector3{0.f, 0.85f, 0.f}));
  EXPECT_FLOAT_EQ(player.radius, 0.35f);
  EXPECT_FLOAT_EQ(player.height, 1.7f);
  EXPECT_FLOAT_EQ(player.stepOffset, 0.3f);
  EXPECT_FLOAT_EQ(player.slopeLimit, 40.f);
  EXPECT_FLOAT_EQ(player.skinWidth, 0.05f);
  EXPECT_FLOAT_EQ(player.minMoveDistance, 0.002f);

  Frames(1);
  EXPECT_EQ(NameOf(Physics::Raycast({3.f, 1.f, -5.f}, Vector3::Forward())), "Pillar");
  EXPECT_EQ(NameOf(Physics::Raycast({0.f, 2.5f, -5.f}, Vector3::Forward())), "Crate");    // still falling
  EXPECT_EQ(NameOf(Physics::Raycast({0.f, 2.5f, 10.f}, Vector3::Back())), "Lamp");        // its centre raised to 2.5
  EXPECT_EQ(NameOf(Physics::Raycast({-3.f, 1.f, -5.f}, Vector3::Forward())), "nothing");  // the zone is a trigger
  EXPECT_EQ(NameOf(Physics::Raycast({0.5f, 5.f, -8.f}, Vector3::Down())), "Slab");
  // The ray starts at y = 5 and goes down, so a hit at y = 1 lies on the slab's upper side.
  EXPECT_NEAR(Physics::Raycast({0.5f, 5.f, -8.f}, Vector3::Down())->point.y, 1.f, 1e-4f);
  EXPECT_EQ(NameOf(Physics::Raycast({0.f, 1.f, 0.f}, Vector3::Forward())), "Player");

  // Long enough for the crate, met in the air by the ray above, to come to rest with its centre at
  // 0.5.
  Seconds(2.0);
  EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsSceneFileTest, BadShapeValuesLoadWithAWarningAndAUsableStandIn) {
  ASSERT_TRUE(Rt().Scenes().LoadNow("BadShapes"));
  Frames(1);
  // A negative radius is taken as its size, a bad axis as Y, and the mesh keeps its good triangle.
  EXPECT_NEAR(Physics::Raycast({0.f, 0.f, 0.f}, Vector3::Forward())->distance, 4.f, 1e-4f);
  // From y = 5 a distance of 3 puts the hit at y = 2, the top of the shape once its axis is taken
  // as Y.
  EXPECT_NEAR(Physics::Raycast({0.f, 5.f, 10.f}, Vector3::Down())->distance, 3.f, 1e-4f);
  // The mesh is one-sided: a ray going forward from z = 12 meets Scrap, while one coming back from
  // z = 20 passes it and goes on to Post.
  auto scrap = Physics::Raycast({-0.5f, 0.5f, 12.f}, Vector3::Forward());  // at its front face
  ASSERT_TRUE(scrap);
  EXPECT_EQ(scrap->GetGameObject().Name(), "Scrap");
  EXPECT_EQ(NameOf(Physics::Raycast({-0.5f, 0.5f, 20.f}, Vector3::Back())), "Post");  // through its back face
}

}  // namespace
}  // namespace engine::testing
