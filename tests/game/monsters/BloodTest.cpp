/*
 * Checks blood effects from the hit to the wiped decal. The spawner tests call AssignHitPoint and
 * then look at which effects appeared, where, and how they are turned. The decal tests build an
 * animated decal under an effect root, let game time pass and read back its clock and the shader
 * values it wrote to its renderer. Both groups share a fixture that registers the monster
 * components and installs physics, without which prefabs and triggers could not be exercised.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneFile.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/monsters/BloodDecalAnimator.h"
#include "game/monsters/BloodEffectSettings.h"
#include "game/monsters/BloodHitSpawner.h"
#include "game/monsters/RegisterMonsterComponents.h"
#include "game/monsters/blood.h"
#include "tests/game/common/CommonTest.h"

namespace {

class BloodTest : public common_test::CommonTest {
 protected:
  void SetUp() override {
    CommonTest::SetUp();
    // The registry is a process-wide singleton while SetUp runs before each test, so a static
    // initializer keeps the registration to a single time.
    static const bool registered = [] {
      RegisterMonsterComponents(engine::ComponentRegistry::Instance());
      return true;
    }();
    (void)registered;
    // The effect names used below are looked up as prefabs in the fixtures, not in the game's own
    // content.
    engine::PrefabLibrary::SetContentFolder(HORROR_MONSTER_FIXTURES);
    engine::InstallPhysics(Rt());
  }

  // The effects made so far, in order of creation, by name.
  static std::vector<std::string> Splashes() {
    std::vector<std::string> names;
    for (blood* b : engine::FindObjectsOfType<blood>()) names.push_back(b->GetGameObject().Name());
    return names;
  }
};

TEST_F(BloodTest, TheSpawnerUsesItsEffectsInTurnFacingAwayFromItself) {
  auto& spawner = engine::GameObject::Create("MainCamera").AddComponent<BloodHitSpawner>();
  spawner.BloodFX = {{"SplashA"}, {"SplashB"}};
  auto& east = engine::GameObject::Create("East");
  east.GetTransform().SetPosition({2, 0, 0});
  auto& north = engine::GameObject::Create("North");
  north.GetTransform().SetPosition({0, 0, 3});
  spawner.AssignHitPoint(&east, {0, 1, 0});
  spawner.AssignHitPoint(&north, {});
  // A target at the spawner's own position gives a direction of zero length, which must still
  // produce an effect.
  spawner.AssignHitPoint(&spawner.GetGameObject(), {});  // the camera bloodies itself
  Frames(1);
  EXPECT_EQ(Splashes(), (std::vector<std::string>{"SplashA(Clone)", "SplashB(Clone)", "SplashA(Clone)"}));
  EXPECT_EQ(spawner.activeBloods, 3);
  // Three hits over two effects take indexes 0, 1, 0, which leaves 1 as the next turn.
  EXPECT_EQ(spawner.effectIdx, 1);
  auto effects = engine::FindObjectsOfType<blood>();
  ASSERT_EQ(effects.size(), 3u);
  struct Expect {
    engine::Vector3 at;
    float yaw;  // degrees
  };
  // The positions are the target's plus the offset passed in. The yaws fit atan2(x, z) in degrees
  // less 90: east 90 - 90 = 0, north 0 - 90 = 270, and the zero direction counts as 0 and gives
  // 270 as well.
  const Expect expected[] = {{{2, 1, 0}, 0.f}, {{0, 0, 3}, 270.f}, {{0, 0, 0}, 270.f}};
  for (size_t i = 0; i < 3; ++i) {
    const engine::Transform& t = effects[i]->GetTransform();
    EXPECT_LT(engine::Vector3::Distance(t.Position(), expected[i].at), 1e-4f) << i;
    // Wraps the difference into -180 to 180, so angles on both sides of a full turn compare as
    // close: 359.99 against 0 gives 899.99 mod 360 - 180 = -0.01. The 540 keeps the argument of
    // fmod positive.
    const float yawDifference = std::fmod(t.EulerAngles().y - expected[i].yaw + 540.f, 360.f) - 180.f;
    EXPECT_NEAR(yawDifference, 0.f, 0.01f) << i;
    // The first hit lies 1 m higher than the spawner, yet the effect must stay upright.
    EXPECT_NEAR(t.EulerAngles().x, 0.f, 0.01f) << i;
  }
}

TEST_F(BloodTest, WithoutATargetOrEffectsTheSpawnerDoesNothing) {
  auto& spawner = engine::GameObject::Create("Body").AddComponent<BloodHitSpawner>();
  // The effect list is still empty here. The next call has an effect but no target, so each of the
  // two refusals is tried by itself.
  spawner.AssignHitPoint(&spawner.GetGameObject(), {});
  spawner.BloodFX = {{"SplashA"}};
  spawner.AssignHitPoint(nullptr, {});
  Frames(1);
  EXPECT_TRUE(Splashes().empty());
  // Refused hits must not be counted either.
  EXPECT_EQ(spawner.activeBloods, 0);
}

class DecalTest : public BloodTest {
 protected:
  // A decal of a 1 s animation, with or without effect settings above it.
  BloodDecalAnimator& MakeDecal(bool withSettings, float lifetime = 20.f, float light = 1.f) {
    auto& root = engine::GameObject::Create("Effect");
    // The root stays inactive while the parts are added, so the animator, added last, comes alive
    // with its settings and renderer in place.
    root.SetActive(false);
    if (withSettings) {
      auto& settings = root.AddComponent<BloodEffectSettings>();
      settings.DecalLifeTimeSeconds = lifetime;
      settings.LightIntensityMultiplier = light;
    }
    auto& decal = engine::GameObject::Create("Decal");
    decal.GetTransform().SetParent(&root.GetTransform());
    // Kinematic and a trigger, so the decal neither falls nor pushes anything while its physics
    // lasts.
    decal.AddComponent<engine::Rigidbody>().isKinematic = true;
    decal.AddComponent<engine::BoxCollider>().isTrigger = true;
    renderer_ = &decal.AddComponent<engine::MeshRenderer>();
    auto& animator = decal.AddComponent<BloodDecalAnimator>();
    root.SetActive(true);
    return animator;
  }
  float Property(const char* name) const {
    engine::MaterialPropertyBlock block;
    renderer_->GetPropertyBlock(block);
    // -1 stands for a property that was not set, a value no test expects.
    return block.GetFloat(name).value_or(-1.f);
  }

  // Belongs to the decal made last: another MakeDecal call replaces it, and Property then reads
  // the new one.
  engine::MeshRenderer* renderer_ = nullptr;
};

TEST_F(DecalTest, GrowsToThirtyPercentHoldsThenFadesFifteenSecondsBeforeItsEnd) {
  BloodDecalAnimator& decal = MakeDecal(true, 20.f);
  int finished = 0;
  // The delegate binds to a member function, so a small component carries a pointer to the test's
  // own count.
  struct Counter : engine::Component {
    int* count = nullptr;
    void Finished() { ++*count; }
  };
  auto& counter = engine::GameObject::Create("Listener").AddComponent<Counter>();
  counter.count = &finished;
  decal.AddAnimationFinishedListener(engine::Delegate<void()>::Bind<&Counter::Finished>(&counter));
  // No frame has run yet, so the animator wrote this while being activated.
  EXPECT_FLOAT_EQ(Property("_Cutout"), 0.f);
  // The 1 s animation stops at 0.3 and waits. With a life of 20 s the fade starts at 20 - 15 = 5
  // s, so the checks fall at 1 s and 4.8 s (holding), 5.8 s (fading) and 6.8 s (over).
  Seconds(1);
  EXPECT_NEAR(decal._animationTimeLapsed, 0.3f, 0.02f);
  const float held = Property("_Cutout");
  EXPECT_GT(held, 0.f);
  Seconds(3.8);  // 4.8 s in
  EXPECT_NEAR(decal._animationTimeLapsed, 0.3f, 0.02f);
  EXPECT_FLOAT_EQ(Property("_Cutout"), held);
  Seconds(1);  // the fade began at 5 s
  EXPECT_GT(decal._animationTimeLapsed, 0.6f);
  Seconds(1);
  EXPECT_FALSE(decal.canUpdate);
  EXPECT_FLOAT_EQ(Property("_Cutout"), 1.f);
  // The listener hears of the end once, not on each later frame.
  EXPECT_EQ(finished, 1);
}

TEST_F(DecalTest, WithoutSettingsTheCurveRunsStraightThrough) {
  BloodDecalAnimator& decal = MakeDecal(false);
  Seconds(0.5);
  EXPECT_NEAR(decal._animationTimeLapsed, 0.5f, 0.02f);
  Seconds(0.55);
  EXPECT_FALSE(decal.canUpdate);
  // Disabling resets the decal at once: no frame runs before the two checks.
  decal.SetEnabled(false);
  EXPECT_FLOAT_EQ(decal._animationTimeLapsed, 0.f);
  EXPECT_FLOAT_EQ(Property("_Cutout"), 0.f);
}

TEST_F(DecalTest, TheLightIntensityIsHeldBetweenAHundredthAndOne) {
  struct Case {
    float multiplier, applied;
  };
  // One value below the range, one inside and one above it.
  for (Case c : {Case{0.f, 0.01f}, Case{0.5f, 0.5f}, Case{3.f, 1.f}}) {
    // Decals of earlier cases stay in the scene, which does no harm because Property reads the
    // newest.
    MakeDecal(true, 20.f, c.multiplier);
    Frames(1);
    EXPECT_FLOAT_EQ(Property("_LightIntencity"), c.applied) << c.multiplier;
  }
}

TEST_F(DecalTest, ItsPhysicsGoesAfterATenthOfASecondAndACleaningTriggerWipesIt) {
  BloodDecalAnimator& decal = MakeDecal(true);
  engine::GameObject& object = decal.GetGameObject();
  // 0.05 s and then 0.15 s in total lie on either side of the tenth of a second.
  Seconds(0.05);
  EXPECT_NE(object.GetComponent<engine::Rigidbody>(), nullptr);
  Seconds(0.1);
  EXPECT_EQ(object.GetComponent<engine::Rigidbody>(), nullptr);
  EXPECT_EQ(object.GetComponent<engine::BoxCollider>(), nullptr);

  auto& mop = engine::GameObject::Create("Mop");
  auto& other = mop.AddComponent<engine::BoxCollider>();
  // Called by hand, because the decal has lost its collider by now and physics would report no
  // contact.
  decal.OnTriggerEnter(other);
  Frames(1);
  EXPECT_NE(engine::GameObject::Find("Decal"), nullptr) << "an untagged collider wipes nothing";
  mop.SetTag("BloodRemove");
  decal.OnTriggerEnter(other);
  Frames(1);
  EXPECT_EQ(engine::GameObject::Find("Decal"), nullptr);
}

}  // namespace
