/*
 * Follows a single money bag from waking to being tapped, and in the endless mode to its return.
 * StartWithBag builds the level, the player, the bag and the manager in that order; a test then
 * moves the player, lets time pass and taps. A tap shows up in three places that are checked
 * together: the bag's own fields, the messages posted and the manager's count. The last test takes
 * the same parts from a scene file instead of building them in code.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ObjectiveTest.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneFile.h"
#include "engine/physics/Physics.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/Text.h"
#include "game/localization/ScriptLocalization.h"
#include "game/objective/RegisterObjectiveComponents.h"
#include "tests/support/LogCapture.h"

namespace objective_test {
namespace {

using engine::Vector3;

// The heart is 1.2 m up, so its height counts in every distance to a bag lying at 0.3 m.
constexpr Vector3 kHeartAt{0.f, 1.2f, 0.f};
constexpr Vector3 kBagAt{0.f, 0.3f, 1.5f};  // 1.75 m from the heart

class MoneyBagTest : public ObjectiveTest {
 protected:
  void SetUp() override {
    ObjectiveTest::SetUp();
    // The registry is one shared instance that outlives a test, so the static local registers the
    // component types once per process instead of before every test.
    static const bool registered = [] {
      auto& registry = engine::ComponentRegistry::Instance();
      engine::RegisterRenderComponents(registry);
      engine::RegisterPhysicsComponents(registry);
      engine::RegisterUiComponents(registry);
      RegisterObjectiveComponents(registry);
      return true;
    }();
    (void)registered;
    engine::PrefabLibrary::SetContentFolder(HORROR_OBJECTIVE_FIXTURES);
    // Casual sets a target of six bags, which the test of the open exit relies on.
    GameSession::difficulty = Difficulty::Casual;
  }

  // The level, the player at the heart's place, the bookkeeping, and one bag set up by `configure`
  // before it wakes.
  MoneyBag& StartWithBag(Vector3 at = kBagAt, const std::function<void(MoneyBag&)>& configure = {}) {
    // The order matters: loading a level comes first because everything after it lives in that
    // level. The bag is set up while still inactive, so that waking finds its final fields. A
    // second call loads another level, and references from the first must not be used after it.
    LoadLevel();
    MakePlayerAt(kHeartAt);
    engine::GameObject& object = UnplacedBag(at);
    auto& bag = object.AddComponent<MoneyBag>();
    // An empty function means a bag with its default fields; calling it unchecked would throw.
    if (configure) configure(bag);
    object.SetActive(true);
    manager_ = &StartManager();
    return bag;
  }

  int BagsFound() const {
    int found = 0;
    for (const std::string& post : Posts()) found += post == "MONEY_BAG_FOUND";
    // Adds one for each post that is exactly this message, counted over all the posts recorded so
    // far.
    return found;
  }
  static bool Shown(const MoneyBag& bag) { return bag.meshRenderer && bag.meshRenderer->Enabled(); }
  static bool Tappable(const MoneyBag& bag) { return bag.bagCollider && bag.bagCollider->Enabled(); }
  // The bag measures its distance as frames run, so a test has to advance at least one frame after
  // a move before it looks.
  void MovePlayer(Vector3 to) { player_->SetPosition(to); }

  MoneyBagsManager* manager_ = nullptr;
};

TEST_F(MoneyBagTest, ItsColliderComesOnOnceTheHeartIsWithinTwoMetres) {
  // The heart starts about 3.13 m away (0.9 m down, 3 m along). The move to z = 1.5 brings it to
  // 1.75 m, inside the limit.
  MoneyBag& bag = StartWithBag({0.f, 0.3f, 3.f});
  Frames(2);
  EXPECT_FALSE(Tappable(bag));
  EXPECT_GT(bag.distance, 2.f);
  MovePlayer({0.f, 1.2f, 1.5f});
  Frames(1);
  EXPECT_LT(bag.distance, 2.f);
  EXPECT_TRUE(Tappable(bag));
}

TEST_F(MoneyBagTest, ATapCountsTheBagAndRemovesItForTheMatch) {
  MoneyBag& bag = StartWithBag();
  EXPECT_TRUE(bag.AcceptsPointer());
  EXPECT_TRUE(bag.TryInteract());
  EXPECT_FALSE(Interactable::isAnyActive) << "the interaction ends at once";
  EXPECT_EQ(BagsFound(), 1);
  EXPECT_EQ(manager_->bagsCollected, 1);
  EXPECT_TRUE(bag.taken);
  EXPECT_FALSE(bag.GetGameObject().ActiveSelf());
  EXPECT_FALSE(bag.AcceptsPointer());
}

TEST_F(MoneyBagTest, OnceTheExitIsOpenATapOnlySaysYouHaveEnough) {
  MoneyBag& bag = StartWithBag();
  // Posts the message six times without touching the bag, so the target is met while this bag is
  // still lying there.
  for (int i = 0; i < 6; ++i) Messenger::Post(Messages::MONEY_BAG_FOUND);
  ASSERT_TRUE(manager_->CanEscape());
  const size_t before = Posts().size();
  bag.TryInteract();
  // The whole list is compared, which also proves that the tap posted no further MONEY_BAG_FOUND.
  EXPECT_EQ(PostsSince(before),
            (std::vector<std::string>{"FEEDBACK_LABEL " + nlohmann::json(ScriptLocalization::YouHaveEnough()).dump()}));
  EXPECT_EQ(manager_->bagsCollected, 6);
  EXPECT_TRUE(bag.GetGameObject().ActiveSelf());
  EXPECT_FALSE(bag.taken);
  EXPECT_FALSE(Interactable::isAnyActive);
}

TEST_F(MoneyBagTest, TheSackComesFromItsTemplateAndKeepsItsFixedTurn) {
  const engine::Quaternion turn = engine::Quaternion::Euler(0.f, 90.f, 0.f);
  MoneyBag& bag = StartWithBag(kBagAt, [&](MoneyBag& b) {
    b.projectile = {"Sack"};
    b.QUTRNION = turn;
  });
  ASSERT_TRUE(bag.gg);
  EXPECT_EQ(bag.gg->GetTransform().Parent(), &bag.GetTransform());
  EXPECT_EQ(bag.gg->GetTransform().LocalPosition(), (Vector3{0.f, 0.f, -0.127f}));
  ASSERT_TRUE(bag.potionEffectRenderer);
  EXPECT_EQ(bag.potionEffectRenderer->GetGameObject().Name(), "Sack_Small_LOD0");
  // Turning the bag must leave the sack's local rotation at its fixed turn after the next frame.
  bag.GetTransform().SetEulerAngles({0.f, 30.f, 0.f});
  Frames(1);
  EXPECT_EQ(bag.gg->GetTransform().LocalEulerAngles(), turn.EulerAngles());

  // The capture starts only now, so the count covers the second bag alone. The crate is still
  // attached; it just lacks the renderer looked for by name, and that is logged once.
  engine::testing::LogCapture log;
  MoneyBag& plain = StartWithBag(kBagAt, [](MoneyBag& b) { b.projectile = {"Crate"}; });
  EXPECT_TRUE(plain.gg);
  EXPECT_FALSE(plain.potionEffectRenderer);
  EXPECT_EQ(log.Count("has no renderer named Sack_Small_LOD0"), 1);
}

TEST_F(MoneyBagTest, TheHalloweenModeShowsTreatsInsteadOfTheBag) {
  for (Mode mode : {Mode::STANDARD, Mode::HALLOWEEN}) {
    SCOPED_TRACE(EnumName(mode));
    GameSession::mode = mode;
    engine::GameObject* treats = nullptr;
    MoneyBag& bag = StartWithBag(kBagAt, [&](MoneyBag& b) {
      // Created inside the callback because the level is loaded by then; made earlier, the treats
      // would belong to the level being replaced.
      treats = &engine::GameObject::Create("Treats");
      b.treats = treats;
      b.projectile = {"Sack"};
    });
    const bool halloween = mode == Mode::HALLOWEEN;
    EXPECT_EQ(treats->ActiveSelf(), halloween);
    // The sack is created in both modes and only switched off for Halloween, so bag.gg can be read
    // in either case.
    EXPECT_EQ(bag.gg->ActiveSelf(), !halloween);
    EXPECT_EQ(Shown(bag), !halloween);
  }
}

TEST_F(MoneyBagTest, InTheEndlessModeABagComesBackAtTheFirstFloorCheckAfterThePlayerLeftTheFloor) {
  GameSession::mode = Mode::ENDLESS;
  MoneyBag& bag = StartWithBag();
  Seconds(1.5);  // the floors have been sorted once
  // The tap comes 1.5 s after the start. Counted from the tap, the checks below fall at 20, 41,
  // 71, 118 and 121 s.
  bag.TryInteract();
  EXPECT_EQ(BagsFound(), 1);
  EXPECT_TRUE(bag.GetGameObject().ActiveSelf());
  EXPECT_EQ(bag.GetGameObject().Name(), "MoneyBag_0hideme");
  EXPECT_FALSE(Shown(bag));
  EXPECT_FALSE(Tappable(bag));
  EXPECT_FALSE(bag.AcceptsPointer());

  Seconds(20.0);
  bag.TryInteract();  // however it is reached, a taken bag does not count
  EXPECT_EQ(BagsFound(), 1);
  Seconds(21.0);
  // Being unblocked and being shown are separate: after 40 s the bag accepts a tap again, yet it
  // stays hidden until a floor check finds the player elsewhere.
  EXPECT_FALSE(bag.taken) << "unblocked after 40 s";
  EXPECT_TRUE(bag.AcceptsPointer());
  EXPECT_FALSE(Shown(bag)) << "the player is still on its floor";

  Seconds(30.0);  // 71 s: the check at 60 s found the player there
  MovePlayer({0.f, 5.2f, 0.f});
  Seconds(47.0);
  EXPECT_FALSE(Shown(bag)) << "just before the check at 120 s";
  Seconds(3.0);
  EXPECT_TRUE(Shown(bag));
  // The return itself turns the collider on: the player is about 5.1 m away, far outside the two
  // metres that normally do it.
  EXPECT_TRUE(Tappable(bag));
}

TEST_F(MoneyBagTest, InTheEndlessModeABagWithASackComesBack25MetresAwayButStaysBlockedFor40Seconds) {
  GameSession::mode = Mode::ENDLESS;
  MoneyBag& bag = StartWithBag(kBagAt, [](MoneyBag& b) { b.projectile = {"Sack"}; });
  Frames(1);
  bag.TryInteract();
  EXPECT_FALSE(bag.gg->ActiveSelf());
  EXPECT_FALSE(bag.potionEffectRenderer->Enabled());
  // The extra 0.9 m puts the player at heart height, so the distance is just over 24 m here and
  // just over 26 m in the next move, either side of the 25 m limit.
  MovePlayer(kBagAt + Vector3{0.f, 0.9f, 24.f});
  Seconds(2.0);
  EXPECT_FALSE(bag.gg->ActiveSelf());
  MovePlayer(kBagAt + Vector3{0.f, 0.9f, 26.f});
  Frames(2);
  EXPECT_TRUE(bag.gg->ActiveSelf());
  EXPECT_TRUE(bag.potionEffectRenderer->Enabled());
  EXPECT_TRUE(Tappable(bag));
  EXPECT_EQ(bag.GetGameObject().Name(), "MoneyBag_0.");

  MovePlayer(kHeartAt);
  Seconds(10.0);
  // About 12 s have passed since the first tap, so the bag is visible but does not count. Another
  // 30 s take it past 40 s, and the next tap does.
  bag.TryInteract();
  EXPECT_EQ(BagsFound(), 1) << "back in sight but still blocked";
  Seconds(30.0);
  bag.TryInteract();
  EXPECT_EQ(BagsFound(), 2);
}

// The level as its scene file names the bag, its bookkeeping and the objective label.
TEST_F(MoneyBagTest, ASceneFileWiresTheBagsTheBookkeepingAndTheLabel) {
  engine::SceneManager::SetSource(std::make_unique<engine::SceneFile>(HORROR_OBJECTIVE_FIXTURES));
  LoadLevel("Manor");
  Frames(1);
  engine::GameObject* label = engine::GameObject::Find("Objective");
  ASSERT_TRUE(label);
  EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), ScriptLocalization::CollectedBags() + " 0/2");
  auto* bag = engine::GameObject::Find("MoneyBag_0")->GetComponent<MoneyBag>();
  ASSERT_TRUE(bag);
  ASSERT_TRUE(bag->gg);
  EXPECT_EQ(bag->QUTRNION.EulerAngles(), (Vector3{0.f, 45.f, 0.f}));
  // The target of 2 comes from the scene and is kept, although the difficulty is Casual.
  EXPECT_EQ(MoneyBagsManager::Instance()->bagsToCollect, 2);
  bag->TryInteract();
  // No frame runs between the tap and this check: the label is updated during the tap itself.
  EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), ScriptLocalization::CollectedBags() + " 1/2");
}

}  // namespace
}  // namespace objective_test
