/*
 * Checks how a component type derived from CustomSingleton gets its one instance. Instance() takes
 * a component already in the scene or else makes an object named after the type, and remembers it.
 * HasInstance() looks only at what is remembered. During a scene's teardown or after the
 * application quits nothing new is made, though a living instance is still handed out.
 */
#include <gtest/gtest.h>

#include <optional>

#include "CommonTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/common/CustomSingleton.h"

// Named, not anonymous, so that the object names below are predictable.
namespace singleton_test {

// Passing its own type to the base gives each class a separate instance.
class Radio : public CustomSingleton<Radio> {};

class Lamp : public CustomSingleton<Lamp> {
 public:
  // Asking for the instance while it is being made must not make a second one.
  void Awake() override { seenInAwake = Instance(); }
  Lamp* seenInAwake = nullptr;
};

// Asks for the radio while its own scene is being torn down.
class RadioUser : public engine::Component {
 public:
  explicit RadioUser(std::optional<Radio*>& seen) : seen_(&seen) {}
  void OnDestroy() override { *seen_ = Radio::Instance(); }

 private:
  // Two levels of "nothing": an empty optional means OnDestroy never ran, a null inside it means
  // it ran and was given no radio. The optional must outlive the component.
  std::optional<Radio*>* seen_;
};

namespace {

class CustomSingletonTest : public common_test::CommonTest {
 protected:
  static std::size_t ObjectsNamed(std::string_view name) {
    std::size_t count = 0;
    // Counts in the persistent scene too, so a second object made there would not go unnoticed.
    for (auto* scene : {&engine::Runtime::Current().ActiveScene(), &engine::Runtime::Current().PersistentScene()})
      for (const auto& object : scene->Objects()) count += object->Name() == name ? 1 : 0;
    return count;
  }
};

TEST_F(CustomSingletonTest, FindsTheOneInTheScene) {
  Radio& placed = engine::GameObject::Create("Kitchen radio").AddComponent<Radio>();
  EXPECT_FALSE(Radio::HasInstance()) << "nothing is cached before the first ask";
  EXPECT_EQ(Radio::Instance(), &placed);
  EXPECT_TRUE(Radio::HasInstance());
  // No object carries the type's name, so the placed radio was used and none was made beside it.
  EXPECT_EQ(ObjectsNamed("singleton_test::Radio"), 0u);
}

TEST_F(CustomSingletonTest, MakesExactlyOneObjectNamedAfterTheType) {
  Radio* made = Radio::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetGameObject().Name(), "singleton_test::Radio");
  EXPECT_EQ(made->GetGameObject().GetScene(), &Rt().ActiveScene());
  EXPECT_EQ(Radio::Instance(), made);
  EXPECT_EQ(ObjectsNamed("singleton_test::Radio"), 1u);
}

TEST_F(CustomSingletonTest, AskingFromAwakeDuringCreationMakesNoSecond) {
  Lamp* lamp = Lamp::Instance();
  ASSERT_NE(lamp, nullptr);
  // Awake runs before the outer Instance() call has returned, so the new lamp must already be
  // findable by then.
  EXPECT_EQ(lamp->seenInAwake, lamp);
  EXPECT_EQ(ObjectsNamed("singleton_test::Lamp"), 1u);
}

TEST_F(CustomSingletonTest, EachTypeHasItsOwnInstance) {
  Radio* radio = Radio::Instance();
  Lamp* lamp = Lamp::Instance();
  // Pointers to unrelated types cannot be compared, so both are cast to their common base.
  EXPECT_NE(static_cast<engine::Component*>(radio), static_cast<engine::Component*>(lamp));
  EXPECT_NE(&radio->GetGameObject(), &lamp->GetGameObject());
}

TEST_F(CustomSingletonTest, TheCacheEmptiesWhenTheInstanceIsDestroyed) {
  Radio* first = Radio::Instance();
  // Read before the destruction, after which `first` dangles. Ids are compared and not addresses,
  // because a new object may get the old one's memory.
  const int firstId = first->GetInstanceID();
  Rt().Destroy(first->GetGameObject());
  Frames(1);
  EXPECT_FALSE(Radio::HasInstance());
  EXPECT_TRUE(Radio::IsDestroyed());

  Radio* second = Radio::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->GetInstanceID(), firstId);
  EXPECT_EQ(ObjectsNamed("singleton_test::Radio"), 1u);
}

TEST_F(CustomSingletonTest, TheNextSceneFindsItsOwn) {
  Radio* placedInLevel = nullptr;
  engine::SceneManager::RegisterCodeScene("Level", [&](engine::Scene& scene) {
    placedInLevel = &scene.CreateObject("Radio").AddComponent<Radio>();
  });
  Radio* old = Radio::Instance();
  ASSERT_NE(old, nullptr);
  ASSERT_TRUE(Rt().Scenes().LoadNow("Level"));
  // The remembered radio went with its scene, so the answer must come from a new search and not
  // from the stale pointer.
  EXPECT_EQ(Radio::Instance(), placedInLevel);
}

TEST_F(CustomSingletonTest, MakesNothingWhileASceneIsTornDown) {
  std::optional<Radio*> seen;
  engine::SceneManager::RegisterCodeScene("Level", [&](engine::Scene& scene) {
    scene.CreateObject("User").AddComponent<RadioUser>(seen);
  });
  engine::SceneManager::RegisterCodeScene("Menu", [](engine::Scene&) {});
  ASSERT_TRUE(Rt().Scenes().LoadNow("Level"));
  // Loading Menu tears Level down, which runs RadioUser's OnDestroy and fills `seen`.
  ASSERT_TRUE(Rt().Scenes().LoadNow("Menu"));
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(*seen, nullptr);
  EXPECT_EQ(ObjectsNamed("singleton_test::Radio"), 0u);
  EXPECT_NE(Radio::Instance(), nullptr) << "in the running scene it is made again";
}

TEST_F(CustomSingletonTest, MakesNothingOnceTheApplicationQuits) {
  Rt().Quit();
  EXPECT_EQ(Radio::Instance(), nullptr);
  EXPECT_EQ(ObjectsNamed("singleton_test::Radio"), 0u);
}

TEST_F(CustomSingletonTest, StillHandsOutALiveInstanceDuringTeardown) {
  // Made before quitting, unlike in the test above: quitting blocks the making of an instance, not
  // access to a living one.
  Radio* radio = Radio::Instance();
  Rt().Quit();
  EXPECT_EQ(Radio::Instance(), radio);
}

}  // namespace
}  // namespace singleton_test
