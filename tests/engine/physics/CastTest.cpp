/*
 * Checks what rays, lines, swept spheres and overlap spheres report about colliders in the world.
 * Most tests place boxes and balls along +Z, run a frame and compare the names and distances of
 * what is hit, so the expected numbers follow from a collider's centre minus its half size. The
 * same queries are repeated after colliders are moved, scaled, reparented or switched off, to show
 * that the world keeps up with the scene. The last fixture starts without physics and installs it
 * once objects are already live.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Keeps the order of the query's result, so a test that doesn't depend on that order has to
// compare with UnorderedElementsAre.
std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
  std::vector<std::string> names;
  for (const Collider* c : colliders) names.push_back(c->GetGameObject().Name());
  return names;
}

class CastTest : public PhysicsTest {};

// Along +Z from the origin: a trigger at z = 3 and a wall at z = 6.
TEST_F(CastTest, TriggersAreSeenOnlyWhenAskedFor) {
  Box("Zone", {0.f, 0.f, 3.f}, {2.f, 2.f, 1.f}, true);
  Box("Wall", {0.f, 0.f, 6.f}, {4.f, 4.f, 1.f});
  Frames(1);

  auto solid = Physics::Raycast({}, Vector3::Forward());
  // A miss is an empty result, so this must stop the test before the hit is dereferenced below.
  ASSERT_TRUE(solid);
  EXPECT_EQ(NameOf(solid), "Wall");
  // The wall is 1 deep and centred on z = 6, so its near face is at 6 - 0.5.
  EXPECT_NEAR(solid->distance, 5.5f, 1e-4f);
  EXPECT_EQ(solid->point, (Vector3{0.f, 0.f, 5.5f}));
  EXPECT_EQ(solid->normal, Vector3::Back());

  auto any = Physics::Raycast({}, Vector3::Forward(), Physics::kInfinity, Physics::kAllLayers,
                              QueryTriggerInteraction::Collide);
  EXPECT_EQ(NameOf(any), "Zone");
  // The zone's near face, 3 - 0.5, now comes before the wall's.
  EXPECT_NEAR(any->distance, 2.5f, 1e-4f);

  // The sphere sits in the middle of the zone, so only the trigger setting can keep the zone out
  // of the result.
  EXPECT_THAT(Names(Physics::OverlapSphere({0.f, 0.f, 3.f}, 0.5f)), ::testing::IsEmpty());
  EXPECT_THAT(
      Names(Physics::OverlapSphere({0.f, 0.f, 3.f}, 0.5f, Physics::kAllLayers, QueryTriggerInteraction::Collide)),
      ElementsAre("Zone"));
}

TEST_F(CastTest, TheClosestHitWinsWhateverTheOrderTheyWereMade) {
  // Made in the order far, near, middle, so neither the first made nor the last made is the right
  // answer for both rays.
  Box("Far", {0.f, 0.f, 9.f}, {1.f, 1.f, 1.f});
  Box("Near", {0.f, 0.f, 4.f}, {1.f, 1.f, 1.f});
  Ball("Middle", {0.f, 0.f, 6.f}, 0.5f);
  Frames(1);
  EXPECT_EQ(NameOf(Physics::Raycast({}, Vector3::Forward())), "Near");
  // Coming from z = 20 the far box is met first, at z = 9.5.
  EXPECT_EQ(NameOf(Physics::Raycast({0.f, 0.f, 20.f}, Vector3::Back())), "Far");

  std::vector<std::string> order;
  for (const RaycastHit& hit : Physics::RaycastAll({}, Vector3::Forward())) order.push_back(hit.GetGameObject().Name());
  EXPECT_THAT(order, ElementsAre("Near", "Middle", "Far"));
}

TEST_F(CastTest, LayerMasksChooseWhatIsHit) {
  // The name must be defined before GetMask is asked for "Monsters" in the cases below.
  LayerMask::Define(9, "Monsters");
  Box("Monster", {0.f, 0.f, 3.f}, Vector3::One()).GetGameObject().SetLayer(9);
  Box("Glass", {0.f, 0.f, 5.f}, Vector3::One()).GetGameObject().SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
  Box("Wall", {0.f, 0.f, 7.f}, Vector3::One());
  Frames(1);

  struct Case {
    int mask;
    const char* expected;
  };
  // The boxes stand in the order Monster, Glass, Wall, so each mask should give the first of them
  // whose layer it holds. Leaving out Monsters, for example, uncovers Glass at z = 5, and an empty
  // mask hits nothing at all.
  const Case cases[] = {
      {Physics::kDefaultRaycastLayers, "Monster"},
      {LayerMask::GetMask({"Default"}), "Wall"},
      {LayerMask::GetMask({"Ignore Raycast", "Default"}), "Glass"},
      {Physics::kAllLayers & ~LayerMask::GetMask({"Monsters"}), "Glass"},
      {0, "nothing"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NameOf(Physics::Raycast({}, Vector3::Forward(), 100.f, c.mask)), c.expected) << "mask " << c.mask;
  // Glass is on "Ignore Raycast", so the default mask passes it by.
  EXPECT_EQ(NameOf(Physics::Raycast({0.f, 0.f, 4.f}, Vector3::Forward())), "Wall");
}

// A shape to try: make adds its collider to an object the test has already placed, so it may turn
// or scale that object but must leave its position alone.
struct Target {
  const char* shape;
  std::function<void(GameObject&)> make;
};

// Each shape sits at z = 5 with its surface at z = 4 on the ray's side.
std::vector<Target> TargetsAtFive() {
  return {
      {"box",
       [](GameObject& o) {
         // Half of 2 is 1, which puts the near face at 5 - 1 = 4.
         o.AddComponent<BoxCollider>().size = {2.f, 2.f, 2.f};
       }},
      {"turned box",
       [](GameObject& o) {
         o.GetTransform().SetEulerAngles({0.f, 0.f, 45.f});  // a turn about the ray keeps the face at z = 4
         o.AddComponent<BoxCollider>().size = {2.f, 2.f, 2.f};
       }},
      {"scaled box",
       [](GameObject& o) {
         // Scale counts towards the depth: 0.5 * 4 = 2, the same as the plain box.
         o.GetTransform().SetLocalScale({1.f, 1.f, 4.f});
         o.AddComponent<BoxCollider>().size = {2.f, 2.f, 0.5f};
       }},
      {"sphere", [](GameObject& o) { o.AddComponent<SphereCollider>().radius = 1.f; }},
      {"capsule along Z",
       [](GameObject& o) {
         auto& capsule = o.AddComponent<CapsuleCollider>();
         capsule.radius = 0.5f;
         // The height includes the round ends, so the tip is half of it, 1, from the centre.
         capsule.height = 2.f;
         capsule.direction = 2;
       }},
      {"capsule side on",
       [](GameObject& o) {
         auto& capsule = o.AddComponent<CapsuleCollider>();
         // Left upright, the capsule turns its side to the ray, and the radius alone decides where
         // the surface is.
         capsule.radius = 1.f;
         capsule.height = 4.f;
       }},
      {"mesh cube",
       [](GameObject& o) {
         // The box's own surface, as a mesh.
         GameObject& mold = GameObject::Create("Mold");
         // Far above the ray, so the mold can't be hit in place of the target.
         mold.GetTransform().SetPosition({0.f, 1000.f, 0.f});
         auto& box = mold.AddComponent<BoxCollider>();
         box.size = {2.f, 2.f, 2.f};
         std::vector<Vector3> surface;
         box.AppendWorldTriangles(surface);
         Destroy(mold);
         auto& mesh = o.AddComponent<MeshCollider>();
         for (Vector3 v : surface) {
           // The index is taken before its vertex is added, so it names the vertex pushed next.
           // Corners are not shared: the 36 corners get indices 0 to 35 in order, which keeps the
           // winding of the box.
           mesh.triangles.push_back(static_cast<int>(mesh.vertices.size()));
           // The triangles come in world space. Taking off the mold's position makes them local,
           // so that the target's own transform can place them at z = 5.
           mesh.vertices.push_back(v - Vector3{0.f, 1000.f, 0.f});
         }
       }},
  };
}

TEST_F(CastTest, EveryShapeGivesItsExactSurfaceAndStartingInsideSeesOnlyWhatIsBeyond) {
  // Stands beyond all the targets, with its near face at z = 11.5, to show that a ray starting
  // inside a shape carries on through it.
  Box("Backstop", {0.f, 0.f, 12.f}, {4.f, 4.f, 1.f});
  for (const Target& c : TargetsAtFive()) {
    SCOPED_TRACE(c.shape);
    GameObject& target = Place("Target", {0.f, 0.f, 5.f});
    c.make(target);
    Frames(1);

    auto hit = Physics::Raycast({}, Vector3::Forward());
    ASSERT_EQ(NameOf(hit), "Target");
    EXPECT_NEAR(hit->distance, 4.f, 1e-4f);
    EXPECT_EQ(hit->normal, Vector3::Back());
    // From its centre the ray leaves it and meets the backstop.
    EXPECT_EQ(NameOf(Physics::Raycast({0.f, 0.f, 5.f}, Vector3::Forward())), "Backstop");
    // Nothing stands on this side, so a hit could only be the target's own surface seen from
    // inside.
    EXPECT_EQ(NameOf(Physics::Raycast({0.f, 0.f, 5.f}, Vector3::Back())), "nothing");

    // The target must be gone before the next one is placed at the same spot under the same name,
    // or the two shapes would be mixed up.
    Destroy(target);
    Frames(1);
  }
}

TEST_F(CastTest, LinecastStopsAtItsEnd) {
  // Its faces are at z = 4.5 and 5.5. Each pair of lines below ends 0.1 before a face and then 0.1
  // past it, once from either side.
  Box("Wall", {0.f, 0.f, 5.f}, Vector3::One());
  Frames(1);
  EXPECT_EQ(NameOf(Physics::Linecast({}, {0.f, 0.f, 4.4f})), "nothing");
  EXPECT_EQ(NameOf(Physics::Linecast({}, {0.f, 0.f, 4.6f})), "Wall");
  EXPECT_EQ(NameOf(Physics::Linecast({0.f, 0.f, 10.f}, {0.f, 0.f, 5.6f})), "nothing");
  EXPECT_EQ(NameOf(Physics::Linecast({0.f, 0.f, 10.f}, {0.f, 0.f, 5.4f})), "Wall");
}

TEST_F(CastTest, SphereCastStopsAtTheSurfaceAndIgnoresWhatItStartsIn) {
  Box("Wall", {0.f, 0.f, 6.f}, {4.f, 4.f, 1.f});
  Box("Post", {0.4f, 0.f, 3.f}, {0.2f, 4.f, 0.2f});  // beside the ray, inside the sphere's sweep
  Ball("Around", {}, 2.f);                           // the cast starts inside it
  Frames(1);

  // The post's near corner is at x = 0.3, z = 2.9. A sphere of radius 0.5 moving along x = 0
  // touches it when its centre is sqrt(0.25 - 0.09) = 0.4 before it, so at z = 2.5.
  auto post = Physics::SphereCast({}, 0.5f, Vector3::Forward(), 20.f);
  EXPECT_EQ(NameOf(post), "Post");
  ASSERT_TRUE(post);
  // Bullet rounds box edges by its 4 cm margin, so an edge is met a little late.
  EXPECT_NEAR(post->point.x, 0.3f, 0.03f);  // its corner nearest the ray
  EXPECT_NEAR(post->distance, 2.5f, 0.03f);
  // A ray has no width: it passes 0.3 beside the post and reaches the wall.
  EXPECT_EQ(NameOf(Physics::Raycast({}, Vector3::Forward())), "Wall");

  // From x = -1 the sphere sweeps x = -1.5 to -0.5 and clears the post, but it still starts inside
  // the ball.
  auto wall = Physics::SphereCast({-1.f, 0.f, 0.f}, 0.5f, Vector3::Forward(), 20.f);
  ASSERT_EQ(NameOf(wall), "Wall");
  EXPECT_NEAR(wall->distance, 5.f, 0.02f);  // the centre stops a radius short of z = 5.5
  EXPECT_EQ(wall->normal, Vector3::Back());
  // The touch comes after 5 m, so a cast of 4.9 m ends just before it.
  EXPECT_EQ(NameOf(Physics::SphereCast({-1.f, 0.f, 0.f}, 0.5f, Vector3::Forward(), 4.9f)), "nothing");
}

TEST_F(CastTest, OverlapSphereFindsWhatTouchesIt) {
  Box("Touching", {1.4f, 0.f, 0.f}, Vector3::One());  // its face at x = 0.9
  // Lies wholly within both spheres, so a collider counts even where the sphere's surface doesn't
  // cross it.
  Ball("Inside", {}, 0.1f);
  Box("Away", {3.f, 0.f, 0.f}, Vector3::One());
  Frames(1);
  EXPECT_THAT(Names(Physics::OverlapSphere({}, 1.f)), UnorderedElementsAre("Touching", "Inside"));
  EXPECT_THAT(Names(Physics::OverlapSphere({}, 0.8f)), UnorderedElementsAre("Inside"));
}

TEST_F(CastTest, TheWorldFollowsTransformsMovedTurnedAndScaledAtRunTime) {
  BoxCollider& door = Box("Door", {0.f, 0.f, 5.f}, {2.f, 2.f, 0.2f});
  Frames(1);
  ASSERT_EQ(NameOf(Physics::Raycast({}, Vector3::Forward())), "Door");

  door.GetTransform().SetEulerAngles({0.f, 90.f, 0.f});  // swung open: now thin along the ray's side
  // Turned, the door covers only x = 1.4 to 1.6, clear of the ray at x = 0. Its 2 m width now runs
  // along z, from 4 to 6.
  door.GetTransform().SetPosition({1.5f, 0.f, 5.f});
  Frames(1);
  EXPECT_EQ(NameOf(Physics::Raycast({}, Vector3::Forward())), "nothing");

  // The scale works along the door's own z, which now points along x: 0.2 * 20 = 4 covers x = -0.5
  // to 3.5. The ray then meets the door's end at z = 4.
  door.GetTransform().SetLocalScale({1.f, 1.f, 20.f});  // 4 m thick now, back across the ray
  Frames(1);
  auto hit = Physics::Raycast({}, Vector3::Forward());
  ASSERT_EQ(NameOf(hit), "Door");
  EXPECT_NEAR(hit->distance, 4.f, 1e-4f);

  // A parent that moves carries its child collider with it.
  GameObject& cart = Place("Cart", {0.f, 0.f, -50.f});
  BoxCollider& crate = Box("Crate", {}, Vector3::One());
  // With false the local position is kept, so the crate sits at the cart's origin at z = -50, not
  // at the world origin.
  crate.GetTransform().SetParent(&cart.GetTransform(), false);
  // Out of the way, or the ray cast from the origin at the end would meet the door before the
  // crate.
  door.GetTransform().SetPosition({100.f, 0.f, 0.f});
  Frames(1);
  EXPECT_EQ(NameOf(Physics::Raycast({0.f, 0.f, -60.f}, Vector3::Forward())), "Crate");
  cart.GetTransform().SetPosition({0.f, 0.f, 50.f});
  Frames(1);
  EXPECT_NEAR(Physics::Raycast({}, Vector3::Forward())->distance, 49.5f, 1e-3f);
}

TEST_F(CastTest, ADisabledOrDestroyedColliderIsNoLongerHit) {
  BoxCollider& wall = Box("Wall", {0.f, 0.f, 5.f}, Vector3::One());
  Box("Backstop", {0.f, 0.f, 10.f}, Vector3::One());
  Frames(1);
  // No frame runs between these switches and the rays, so the change has to count at once.
  wall.SetEnabled(false);
  EXPECT_EQ(NameOf(Physics::Raycast({}, Vector3::Forward())), "Backstop");
  wall.SetEnabled(true);
  EXPECT_EQ(NameOf(Physics::Raycast({}, Vector3::Forward())), "Wall");
  wall.GetGameObject().SetActive(false);
  EXPECT_EQ(NameOf(Physics::Raycast({}, Vector3::Forward())), "Backstop");
}

TEST_F(CastTest, AHitOnAPartOfABodyNamesThePartAndTheBody) {
  GameObject& cart = Place("Cart", {0.f, 5.f, 4.f});
  // Without gravity the cart stays where it was put while the frame runs.
  cart.AddComponent<Rigidbody>().useGravity = false;
  BoxCollider& wheel = Box("Wheel", {}, Vector3::One());
  wheel.GetTransform().SetParent(&cart.GetTransform(), false);
  // The cart is at y = 5, so this puts the wheel at (0, 0, 4), on the ray, with its near face at z
  // = 3.5.
  wheel.GetTransform().SetLocalPosition({0.f, -5.f, 0.f});
  Frames(1);
  auto hit = Physics::Raycast({}, Vector3::Forward());
  ASSERT_EQ(NameOf(hit), "Wheel");
  EXPECT_NEAR(hit->distance, 3.5f, 1e-3f);
  // The hit's transform is that of the body, while its game object is the part that was struck.
  EXPECT_EQ(&hit->GetTransform(), &cart.GetTransform());
  EXPECT_EQ(hit->GetRigidbody(), cart.GetComponent<Rigidbody>());
}

TEST_F(CastTest, CastsThatMeanNothingHitNothing) {
  // A wall stands ahead so that the forward rays fail because of their bad input and not because
  // there is nothing to hit. The last check shows that the distance stays in world units and is
  // not divided by the direction's length.
  Box("Wall", {0.f, 0.f, 5.f}, Vector3::One());
  Frames(1);
  const float nan = std::nanf("");
  EXPECT_FALSE(Physics::Raycast({}, Vector3::Zero()));
  EXPECT_FALSE(Physics::Raycast({nan, 0.f, 0.f}, Vector3::Forward()));
  EXPECT_FALSE(Physics::Raycast({}, Vector3::Forward(), -1.f));
  EXPECT_FALSE(Physics::Raycast({}, Vector3::Forward(), 0.f));
  EXPECT_FALSE(Physics::Linecast({}, {}));
  EXPECT_FALSE(Physics::SphereCast({}, -1.f, Vector3::Forward()));
  EXPECT_TRUE(Physics::OverlapSphere({}, 0.f).empty());
  // An unnormalised direction is fine.
  EXPECT_NEAR(Physics::Raycast({}, {0.f, 0.f, 7.f})->distance, 4.5f, 1e-4f);
}

// An app that forgets to install physics, or installs it late.
class LateInstallTest : public EngineTest {};

TEST_F(LateInstallTest, WithoutPhysicsNothingIsHitAndInstallingLaterTakesInWhatIsLive) {
  GameObject& wall = GameObject::Create("Wall");
  wall.GetTransform().SetPosition({0.f, 0.f, 5.f});
  wall.AddComponent<BoxCollider>();
  GameObject& crate = GameObject::Create("Crate");
  crate.GetTransform().SetPosition({0.f, 10.f, 0.f});
  crate.AddComponent<BoxCollider>();
  crate.AddComponent<Rigidbody>();
  Frames(1);
  // Without a physics world a query reports a miss and does not fail.
  EXPECT_FALSE(Physics::Raycast({}, Vector3::Forward()));

  PhysicsWorld& world = InstallPhysics(Rt());
  EXPECT_EQ(&InstallPhysics(Rt()), &world);  // a second install keeps the first world
  EXPECT_EQ(NameOf(Physics::Raycast({}, Vector3::Forward())), "Wall");
  Seconds(0.5);
  // Half a second of free fall is about 1.2 m, from 10 down to about 8.8.
  EXPECT_LT(crate.GetTransform().Position().y, 9.f);  // its rigidbody joined too, and it falls
}

}  // namespace
}  // namespace engine::testing
