/*
 * Checks how rigidbodies move in the running simulation: falling, landing, being pushed, and
 * changing while they run. Each test sets up bodies, lets frames or seconds pass, and compares
 * positions and speeds with values worked out by hand, with room for the error of fixed steps.
 * ContactLog components record the contact calls, which must come once per touch and not once per
 * frame. Settings are plain fields on the body, so the simulation has to pick up a new value by
 * itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/PhysicsTestSupport.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class DynamicsTest : public PhysicsTest {
 protected:
  // A 1 m box with a dynamic body. Gravity acts on it unless the caller turns it off before the
  // first frame.
  static Rigidbody& Crate(Vector3 position, float mass = 1.f) {
    GameObject& crate = Box("Crate", position, Vector3::One()).GetGameObject();
    auto& body = crate.AddComponent<Rigidbody>();
    body.mass = mass;
    return body;
  }
};

TEST_F(DynamicsTest, ABodyFallsOntoTheFloorRestsThereAndBothHearTheLanding) {
  ContactLog& floorLog = Floor().GetGameObject().AddComponent<ContactLog>();
  Rigidbody& crate = Crate({0.f, 5.f, 0.f});
  ContactLog& crateLog = crate.GetGameObject().AddComponent<ContactLog>();

  Seconds(0.5);
  const float y = crate.GetTransform().Position().y;
  EXPECT_NEAR(y, 5.f - 0.5f * 9.81f * 0.25f, 0.15f);  // free fall
  EXPECT_NEAR(crate.Velocity().y, -9.81f * 0.5f, 0.2f);
  // The crate's underside is still more than 3 m above the floor.
  EXPECT_TRUE(crateLog.calls.empty());

  // The fall of 4.5 m takes about 0.96 s, which leaves some 2 s to settle. The centre then rests
  // half a box above the floor.
  Seconds(2.5);
  EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.02f);
  EXPECT_NEAR(crate.Velocity().Magnitude(), 0.f, 0.05f);
  EXPECT_EQ(crate.GetTransform().Rotation(), Quaternion::Identity());
  // The crate lies on the floor for many frames, yet the landing is told only once.
  EXPECT_THAT(crateLog.calls, ElementsAre("Hit Floor"));
  EXPECT_THAT(floorLog.calls, ElementsAre("Hit Crate"));

  // Speed at impact after falling 4.5 m is about 9.4 m/s: each side sees the other coming at it.
  const Collision& landing = crateLog.lastHit;
  ASSERT_FALSE(landing.contacts.empty());
  EXPECT_NEAR(landing.relativeVelocity.y, 9.4f, 0.5f);
  EXPECT_NEAR(floorLog.lastHit.relativeVelocity.y, -9.4f, 0.5f);
  for (const ContactPoint& contact : landing.contacts) {
    EXPECT_EQ(contact.normal, Vector3::Up());  // pushes the crate up, off the floor
    EXPECT_NEAR(contact.point.y, 0.f, 0.05f);
  }
  EXPECT_EQ(floorLog.lastHit.contacts.front().normal, Vector3::Down());
  // The ray from below meets the floor first, so this says that the crate's collision names the
  // other side and not the crate itself.
  EXPECT_EQ(&landing.GetTransform(), &Physics::Raycast({0.f, -5.f, 0.f}, Vector3::Up())->GetTransform());

  // After half a second the crate is about 4 - 1.2 = 2.8 m up and still rising, so only the
  // parting is added to the log and no second landing.
  crate.AddForce({0.f, 8.f, 0.f}, ForceMode::VelocityChange);
  Seconds(0.5);
  EXPECT_THAT(crateLog.calls, ElementsAre("Hit Floor", "Part Floor"));
}

TEST_F(DynamicsTest, EachForceModeChangesTheSpeedByWhatItSays) {
  struct Case {
    ForceMode mode;
    float speed;  // after one step of 1/60 s with a push of 4 on a body of 2 kg
  };
  // Mass divides only Force and Impulse, and only Force and Acceleration are spread over the step.
  // The speeds are about 0.033, 0.067, 2 and 4.
  const Case cases[] = {
      {ForceMode::Force, 4.f / 2.f / 60.f},
      {ForceMode::Acceleration, 4.f / 60.f},
      {ForceMode::Impulse, 4.f / 2.f},
      {ForceMode::VelocityChange, 4.f},
  };
  for (const Case& c : cases) {
    Rigidbody& body = Crate({}, 2.f);
    body.useGravity = false;
    Frames(1);
    body.AddForce({0.f, 0.f, 4.f}, c.mode);
    Frames(1);
    EXPECT_NEAR(body.Velocity().z, c.speed, 1e-3f) << static_cast<int>(c.mode);
    // The step changes the speed first and then moves the body by the new speed, so the push
    // already shows in the position.
    EXPECT_NEAR(body.GetTransform().Position().z, c.speed / 60.f, 1e-3f) << static_cast<int>(c.mode);
    Frames(1);  // a force lasts one step only; the speed it gave stays
    EXPECT_NEAR(body.Velocity().z, c.speed, 1e-3f) << static_cast<int>(c.mode);
    // The next crate is made at the same place and would collide with one left behind.
    Destroy(body.GetGameObject());
    Frames(1);
  }
}

TEST_F(DynamicsTest, SettingsChangedWhileRunningAreTakenUp) {
  Rigidbody& body = Crate({0.f, 10.f, 0.f});
  body.useGravity = false;
  Seconds(0.5);
  EXPECT_FLOAT_EQ(body.GetTransform().Position().y, 10.f);

  body.useGravity = true;
  body.SetVelocity({});
  Seconds(0.25);
  // A quarter of a second of gravity gives about -2.45 m/s.
  EXPECT_LT(body.Velocity().y, -2.f);

  // Kinematic: it stops and follows its transform; dynamic again: it falls on from there.
  body.isKinematic = true;
  // The switch is taken up in a frame of its own before the transform is moved.
  Frames(1);
  body.GetTransform().SetPosition({3.f, 20.f, 0.f});
  Seconds(0.5);
  EXPECT_EQ(body.GetTransform().Position(), (Vector3{3.f, 20.f, 0.f}));
  body.isKinematic = false;
  Seconds(0.5);
  // Half a second of falling from rest takes about 1.2 m, down to about 18.8.
  EXPECT_LT(body.GetTransform().Position().y, 19.f);
  EXPECT_NEAR(body.GetTransform().Position().x, 3.f, 1e-4f);

  // Drag takes speed away at its rate: 1 per second leaves about 37% after a second.
  body.useGravity = false;
  body.drag = 1.f;
  body.SetVelocity({10.f, 0.f, 0.f});
  Seconds(1.0);
  EXPECT_NEAR(body.Velocity().x, 10.f * std::exp(-1.f), 0.1f);
}

TEST_F(DynamicsTest, MovingItsTransformTeleportsABodyThatKeepsItsSpeed) {
  Rigidbody& body = Crate({});
  body.useGravity = false;
  body.SetVelocity({0.f, 0.f, 2.f});
  Frames(1);
  // This puts z back to 0 as well, so the 2 m expected below come from the second that follows, at
  // the speed kept from before.
  body.GetTransform().SetPosition({50.f, 0.f, 0.f});
  Seconds(1.0);
  EXPECT_NEAR(body.GetTransform().Position().x, 50.f, 1e-4f);
  EXPECT_NEAR(body.GetTransform().Position().z, 2.f, 0.05f);
}

TEST_F(DynamicsTest, AKinematicBodyPushesADynamicOneAside) {
  Floor();
  Rigidbody& crate = Crate({0.f, 0.5f, 0.f});
  GameObject& pusher = Box("Pusher", {-2.f, 0.5f, 0.f}, Vector3::One()).GetGameObject();
  pusher.AddComponent<Rigidbody>().isKinematic = true;
  Seconds(0.2);
  // 60 moves of 0.05 m take the pusher from x = -2 to 1, at 3 m/s. Its front face starts 1 m short
  // of the crate and ends at x = 1.5.
  for (int i = 0; i < 60; ++i) {
    pusher.GetTransform().Translate({0.05f, 0.f, 0.f}, Space::World);
    Frames(1);
  }
  EXPECT_GT(crate.GetTransform().Position().x, 0.9f);
  // The crate doesn't hold the pusher back: a kinematic body goes exactly where its transform is
  // put.
  EXPECT_NEAR(pusher.GetTransform().Position().x, 1.f, 1e-3f);
}

TEST_F(DynamicsTest, ABodyMadeOfSeveralCollidersLandsOnAllOfThem) {
  Floor();
  GameObject& bench = Place("Bench", {0.f, 3.f, 0.f});
  Rigidbody& body = bench.AddComponent<Rigidbody>();
  for (float x : {-1.f, 1.f}) {
    BoxCollider& leg = Box(x < 0.f ? "LeftLeg" : "RightLeg", {}, {0.2f, 1.f, 0.2f});
    // The legs are made at the origin and take their place only through the parent, so they are
    // attached with their local values before any frame runs.
    leg.GetTransform().SetParent(&bench.GetTransform(), false);
    leg.GetTransform().SetLocalPosition({x, -0.5f, 0.f});
  }
  ContactLog& log = bench.AddComponent<ContactLog>();
  Seconds(3.0);
  // Each leg reaches from the bench's origin down to 1 m below it, so the origin comes to rest at
  // y = 1.
  EXPECT_NEAR(bench.GetTransform().Position().y, 1.f, 0.03f);
  EXPECT_EQ(bench.GetTransform().Rotation(), Quaternion::Identity());
  // One call for each leg that touches, though both legs belong to the same body.
  EXPECT_THAT(log.calls, ::testing::UnorderedElementsAre("Hit Floor", "Hit Floor"));
  EXPECT_NEAR(body.Velocity().Magnitude(), 0.f, 0.05f);
  // Its parts move with it.
  auto hit = Physics::Raycast({1.f, 5.f, 0.f}, Vector3::Down());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->GetGameObject().Name(), "RightLeg");
  EXPECT_NEAR(hit->point.y, 1.f, 0.03f);
  EXPECT_EQ(hit->GetRigidbody(), &body);
}

TEST_F(DynamicsTest, CollidersJoinAndLeaveABodyAsTheHierarchyChanges) {
  GameObject& sack = Place("Sack", {0.f, 10.f, 0.f});
  Rigidbody& body = sack.AddComponent<Rigidbody>();
  body.useGravity = false;
  BoxCollider& brick = Box("Brick", {5.f, 10.f, 0.f}, Vector3::One());
  Frames(1);

  // The brick keeps its place in the world, 5 m to the side of the sack, which has no collider of
  // its own.
  brick.GetTransform().SetParent(&sack.GetTransform());  // now part of the sack: it moves with it
  body.useGravity = true;
  Seconds(0.5);
  const float dropped = 10.f - brick.GetTransform().Position().y;
  // Free fall for half a second is about 1.2 m.
  EXPECT_GT(dropped, 1.f);
  EXPECT_EQ(NameOf(Physics::Raycast({5.f, 20.f, 0.f}, Vector3::Down())), "Brick");
  EXPECT_EQ(Physics::Raycast({5.f, 20.f, 0.f}, Vector3::Down())->GetRigidbody(), &body);

  // Only the component goes; the sack and the brick under it stay.
  Destroy(body);  // without its rigidbody the brick is a plain static collider where it is
  Frames(1);
  const Vector3 left = brick.GetTransform().Position();
  Seconds(0.5);
  EXPECT_EQ(brick.GetTransform().Position(), left);
  auto hit = Physics::Raycast({5.f, 20.f, 0.f}, Vector3::Down());
  ASSERT_EQ(NameOf(hit), "Brick");
  // The ray meets the brick's top, half its height above its centre.
  EXPECT_NEAR(hit->point.y, left.y + 0.5f, 1e-3f);
}

TEST_F(DynamicsTest, AMassThatCannotBeIsReplacedAndTheBodyStillFalls) {
  Rigidbody& body = Crate({0.f, 10.f, 0.f}, -3.f);
  Seconds(0.5);
  EXPECT_LT(body.GetTransform().Position().y, 9.f);
  body.AddForce({0.f, 0.f, 1.f}, ForceMode::Impulse);
  // An impulse of 1 gives 1 m/s only if the mass counts as 1. The speed can be read at once,
  // without a frame in between.
  EXPECT_NEAR(body.Velocity().z, 1.f, 1e-4f);  // as 1 kg
}

TEST_F(DynamicsTest, GravityCanBeChanged) {
  EXPECT_EQ(Physics::Gravity(), (Vector3{0.f, -9.81f, 0.f}));
  Rigidbody& body = Crate({});
  Frames(1);
  // The crate is already in the world, so the new gravity has to reach existing bodies too. After
  // one second at 2 m/s² it moves at 2 m/s along x.
  Physics::SetGravity({2.f, 0.f, 0.f});
  Seconds(1.0);
  EXPECT_NEAR(body.Velocity().x, 2.f, 0.05f);
}

}  // namespace
}  // namespace engine::testing
