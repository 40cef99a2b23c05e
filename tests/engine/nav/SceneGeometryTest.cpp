// The walkable geometry a scene gives through its physics colliders.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/nav/SceneGeometry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/nav/NavTestSupport.h"

namespace engine::testing {
namespace {

constexpr int kPlayerLayer = 9;
constexpr size_t kBoxTriangles = 12;

// The object is neither turned nor scaled, so centre and size are world values. Callers use the
// returned collider to reach its object and change it before anything is collected.
BoxCollider& AddBox(std::string name, Vector3 centre, Vector3 size) {
  GameObject& go = GameObject::Create(std::move(name));
  go.GetTransform().SetPosition(centre);
  auto& box = go.AddComponent<BoxCollider>();
  box.size = size;
  return box;
}

NavigationOptions SkippingPlayers() {
  NavigationOptions options;
  options.skipLayers = 1 << kPlayerLayer;
  return options;
}

class SceneGeometryTest : public EngineTest {};

// Only Floor and Wall may be collected. Each other object breaks one condition: trigger, own
// rigidbody, rigidbody on a parent, skipped layer, inactive object, disabled collider, or a
// character controller.
TEST_F(SceneGeometryTest, TakesTheSolidStaticCollidersOnly) {
  AddBox("Floor", {0.f, -0.1f, 0.f}, {20.f, 0.2f, 20.f});
  AddBox("Wall", {0.f, 1.4f, 3.f}, {8.f, 2.8f, 0.2f});
  AddBox("Trigger", {5.f, 1.f, 5.f}, {2.f, 2.f, 2.f}).isTrigger = true;
  AddBox("Crate", {-5.f, 0.5f, 5.f}, Vector3::One()).GetGameObject().AddComponent<Rigidbody>();
  GameObject& cart = GameObject::Create("Cart");
  cart.AddComponent<Rigidbody>();
  AddBox("Wheel", {-6.f, 0.3f, -6.f}, Vector3::One()).GetTransform().SetParent(&cart.GetTransform());
  AddBox("Player", {2.f, 0.9f, -2.f}, {0.6f, 1.8f, 0.6f}).GetGameObject().SetLayer(kPlayerLayer);
  AddBox("Hidden", {7.f, 0.5f, -7.f}, Vector3::One()).GetGameObject().SetActive(false);
  AddBox("Switched off", {7.f, 0.5f, 7.f}, Vector3::One()).SetEnabled(false);
  GameObject::Create("Walker").AddComponent<CharacterController>();

  const NavMeshSource source = CollectStaticGeometry(Rt().ActiveScene(), 1 << kPlayerLayer);
  // Two boxes of 12 triangles with 3 corners each give 72 vertices. The left-out boxes all lie
  // within the bounds checked below, so this count is what would show one slipping in.
  ASSERT_EQ(source.triangles.size(), 2 * kBoxTriangles * 3);
  Vector3 lo = source.triangles.front(), hi = lo;
  for (Vector3 v : source.triangles) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  // The floor sets x, z and the lowest y (-0.1 - 0.1); the wall sets the highest (1.4 + 1.4).
  EXPECT_EQ(lo, (Vector3{-10.f, -0.2f, -10.f}));
  EXPECT_EQ(hi, (Vector3{10.f, 2.8f, 10.f}));
}

TEST_F(SceneGeometryTest, AnAgentWalksOnCollidersWithSkippedLayersLeftOut) {
  // The player box spans x = 6 to 10, exactly the gap between the wall's end and the floor's edge.
  // Without the skipped layer there would be no way round.
  InstallNavigation(Rt(), SkippingPlayers());
  AddBox("Floor", {0.f, -0.1f, 0.f}, {20.f, 0.2f, 20.f});
  AddBox("Wall", {-2.f, 1.4f, 0.f}, {16.f, 2.8f, 0.2f});  // from the west side to x = 6
  // A body across the way east that is not part of the level.
  AddBox("Player", {8.f, 0.9f, 0.f}, {4.f, 1.8f, 1.f}).GetGameObject().SetLayer(kPlayerLayer);

  GameObject& monster = GameObject::Create("Monster");
  monster.GetTransform().SetPosition({-5.f, 0.f, -4.f});
  NavMeshAgent& agent = monster.AddComponent<NavMeshAgent>();
  ASSERT_TRUE(agent.SetDestination({-5.f, 0.f, 4.f}));
  EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
  bool roundTheEnd = false;
  for (Vector3 c : agent.PathCorners()) roundTheEnd |= c.x > 6.f;
  EXPECT_TRUE(roundTheEnd);
  // The way round the wall's end is at least 2 * hypot(11, 4), about 23.4 m, so the agent must
  // average about 2 m/s to arrive in time.
  Seconds(12.0);
  const Vector3 at = monster.GetTransform().Position();
  EXPECT_NEAR(std::hypot(at.x + 5.f, at.z - 4.f), 0.f, 0.05f);
}

}  // namespace
}  // namespace engine::testing
