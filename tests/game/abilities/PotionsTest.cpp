/*
 * Exercises potions from the bottle to the effect: which effect a bottle starts, how many bottles
 * stay, what colour they have and what an effect changes and puts back. Tests of the manager's
 * sequence post POTION_CONSUMED and read the trace that simple effects leave among the recorded
 * posts. Tests of the real effects go without the manager: they run StartEffect and EndEffect
 * themselves and then look at the fog, the camera and the movement presets. The manager and the
 * clickable bottle are built inactive and switched on once their fields are filled.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneFile.h"
#include "engine/physics/BoxCollider.h"
#include "engine/player/FirstPersonCamera.h"
#include "engine/player/FootstepHandler.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/render/RenderSettings.h"
#include "game/abilities/CloakEffect.h"
#include "game/abilities/DrunkEffect.h"
#include "game/abilities/LimitedVisionEffect.h"
#include "game/abilities/Potion.h"
#include "game/abilities/PotionEffectManager.h"
#include "game/common/GameSession.h"
#include "game/common/Messenger.h"
#include "game/monsters/FloorManager.h"
#include "tests/game/match/MatchTest.h"

namespace {

using match_test::MatchTest;

// An effect that only says when its steps run, as "start NAME" and "end NAME" posts.
class TracedEffect : public PotionEffect {
 public:
  // Posts first and waits afterwards, so the trace shows when a step began, while the 0.3 s give
  // it a length in which another bottle can arrive.
  engine::Routine StartEffect() override {
    Messenger::Post(Messages::FEEDBACK_LABEL, "start " + GetGameObject().Name());
    co_await engine::WaitForSeconds{0.3f};
  }
  engine::Routine EndEffect() override {
    Messenger::Post(Messages::FEEDBACK_LABEL, "end " + GetGameObject().Name());
    co_await engine::WaitForSeconds{0.3f};
  }
};

class PotionsTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    LoadLevel();
  }

  template <class Effect = TracedEffect>
  Effect& MakeEffect(const std::string& name, int duration) {
    auto& effect = engine::GameObject::Create(name).AddComponent<Effect>();
    effect.duration = duration;
    return effect;
  }

  // Two basic effects and four compound ones, all traced, and the manager.
  PotionEffectManager& MakeManager() {
    engine::GameObject& object = engine::GameObject::Create("PotionEffectManager");
    // Inactive until both effect lists are filled, so the manager does not wake with empty ones.
    // The frame after switching it on lets it start before a test uses it.
    object.SetActive(false);
    auto& manager = object.AddComponent<PotionEffectManager>();
    for (int kind = 0; kind < 2; ++kind)
      manager.basicEffects.emplace_back(&MakeEffect("basic" + std::to_string(kind), 5));
    for (int slot = 0; slot < 4; ++slot)
      manager.compoundEffects.emplace_back(&MakeEffect("compound" + std::to_string(slot), 7));
    object.SetActive(true);
    Frames(1);
    return manager;
  }

  // The traced steps and countdowns posted since `before`.
  std::vector<std::string> Steps(size_t before) const {
    std::vector<std::string> steps;
    for (const std::string& post : PostsSince(before)) {
      // Cuts the 15 characters of the prefix and one enclosing character on each side of the text.
      // For "start basic0" the post has 15 + 14 = 29 characters, and 29 - 17 = 12 remain.
      // Countdown posts are kept whole, so their seconds can be compared as well.
      if (post.starts_with("FEEDBACK_LABEL ")) steps.push_back(post.substr(16, post.size() - 17));
      if (post.starts_with("COUNTDOWN ")) steps.push_back(post);
    }
    return steps;
  }

  engine::GameObject& MakeBottle(const std::string& name) {
    engine::GameObject& bottle = engine::GameObject::Create(name);
    bottle.SetTag("Potion");
    bottle.AddComponent<engine::MeshRenderer>();
    return bottle;
  }
};

TEST_F(PotionsTest, TheRunningEffectAndTheBottleChooseTheNextEffect) {
  PotionEffectManager& manager = MakeManager();
  const auto basic = [&](int k) { return manager.basicEffects[static_cast<size_t>(k)].Get(); };
  const auto compound = [&](int k) { return manager.compoundEffects[static_cast<size_t>(k)].Get(); };
  struct Case {
    PotionEffect* running;
    int bottle;
    PotionEffect* next;
  };
  // With a basic effect running, the compound slot is 2 * running + bottle: basic1 with bottle 0
  // gives slot 2. With nothing or a compound running, the bottle number picks the basic effect
  // directly. Bottle 2 has no basic effect and gives null, not a read past the list.
  for (const Case& c : std::vector<Case>{{nullptr, 0, basic(0)},
                                         {nullptr, 1, basic(1)},
                                         {basic(0), 0, compound(0)},
                                         {basic(0), 1, compound(1)},
                                         {basic(1), 0, compound(2)},
                                         {basic(1), 1, compound(3)},
                                         {compound(2), 0, basic(0)},
                                         {compound(1), 1, basic(1)},
                                         {nullptr, 2, nullptr}})
    EXPECT_EQ(manager.NextEffect(c.running, c.bottle), c.next)
        << (c.running ? c.running->GetGameObject().Name() : "nothing") << " + bottle " << c.bottle;
}

// Bottle 0 starts basic0, bottle 1 on top of it gives compound 2 * 0 + 1 = 1, and another bottle 1
// on a compound leads back to basic1. The pauses of 1 s outlast an end step and a start step
// together (0.6 s), so no change overlaps the next.
TEST_F(PotionsTest, ThreeBottlesInARowChainBasicCompoundBasicAndTheCountdownEndsTheLast) {
  PotionEffectManager& manager = MakeManager();
  const size_t before = Posts().size();
  Messenger::Post(Messages::POTION_CONSUMED, 0);
  Seconds(1.0);
  Messenger::Post(Messages::POTION_CONSUMED, 1);
  Seconds(1.0);
  Messenger::Post(Messages::POTION_CONSUMED, 1);
  Seconds(1.0);
  EXPECT_EQ(Steps(before),
            (std::vector<std::string>{"COUNTDOWN 5", "start basic0", "end basic0", "COUNTDOWN 7", "start compound1",
                                      "end compound1", "COUNTDOWN 5", "start basic1"}));
  EXPECT_EQ(manager.currentEffect.Get(), manager.basicEffects[1].Get());
  const size_t expiry = Posts().size();
  // Posted by hand about a second after the last bottle, far short of its 5 s, so the end seen
  // here is the manager's answer to this message and not to time running out.
  Messenger::Post(Messages::COUNTDOWN_FINISHED);
  Seconds(0.5);
  EXPECT_EQ(Steps(expiry), (std::vector<std::string>{"end basic1"}));
  EXPECT_EQ(manager.currentEffect.Get(), nullptr);
}

TEST_F(PotionsTest, TwoBottlesDrunkWithinAnEndStepRunOneAfterTheOther) {
  PotionEffectManager& manager = MakeManager();
  Messenger::Post(Messages::POTION_CONSUMED, 0);
  Seconds(1.0);
  const size_t before = Posts().size();
  Messenger::Post(Messages::POTION_CONSUMED, 0);
  // 0.1 s falls inside the 0.3 s end step of basic0, so the second bottle arrives while the change
  // to compound0 is under way. It has to wait and then be judged against compound0, which leads to
  // basic1; judged against basic0 it would give compound1.
  Seconds(0.1);
  Messenger::Post(Messages::POTION_CONSUMED, 1);
  Seconds(2.0);
  EXPECT_EQ(Steps(before), (std::vector<std::string>{"end basic0", "COUNTDOWN 7", "start compound0", "end compound0",
                                                     "COUNTDOWN 5", "start basic1"}));
  EXPECT_EQ(manager.currentEffect.Get(), manager.basicEffects[1].Get());
}

TEST_F(PotionsTest, AtMostTwentyBottlesStayWhateverWasHiddenBefore) {
  struct Case {
    int bottles;
    int hiddenBefore;
    int left;
  };
  // The limit applies to the bottles still visible, not to all of them. Of 26 with 4 hidden, 22
  // are visible and two more must go; of 24 with 6 hidden, 18 are visible, and the number is not
  // filled up to 20 again.
  for (const Case& c : std::vector<Case>{{26, 0, 20}, {26, 4, 20}, {20, 0, 20}, {15, 0, 15}, {24, 6, 18}}) {
    LoadLevel();
    std::vector<engine::GameObject*> bottles;
    for (int i = 0; i < c.bottles; ++i) bottles.push_back(&MakeBottle("Bottle" + std::to_string(i)));
    for (int i = 0; i < c.hiddenBefore; ++i) bottles[static_cast<size_t>(i)]->SetActive(false);
    // Made last, so the bottles are in place and partly hidden before the manager starts and trims
    // them.
    MakeManager();
    int left = 0;
    for (const engine::GameObject* bottle : bottles) left += bottle->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(left, c.left) << c.bottles << " bottles, " << c.hiddenBefore << " hidden before";
  }
}

TEST_F(PotionsTest, EveryBottleOfAKindHasTheColourItsLegendShows) {
  std::vector<Potion*> potions;
  for (int i = 0; i < 12; ++i) potions.push_back(&MakeBottle("Bottle" + std::to_string(i)).AddComponent<Potion>());
  engine::GameObject& legend0 = engine::GameObject::Create("Legend0");
  legend0.SetTag("Potion0");
  legend0.AddComponent<engine::MeshRenderer>();
  engine::GameObject& legend1 = engine::GameObject::Create("Legend1");
  legend1.SetTag("Potion1");
  legend1.AddComponent<engine::MeshRenderer>();
  PotionEffectManager& manager = MakeManager();
  const auto material = [](const engine::GameObject& object) {
    return object.GetComponent<engine::MeshRenderer>()->SharedMaterial()->Name();
  };
  // Legends and bottles use different materials, so their names cannot be compared directly. The
  // legend's icon is translated into the bottle material of the same colour, with anything but the
  // green icon counted as red; the check that the two legends differ keeps both kinds from passing
  // with one colour.
  const std::string green0 = material(legend0) == "PotionIconGreen" ? manager.greenBottle : manager.redBottle;
  const std::string green1 = material(legend1) == "PotionIconGreen" ? manager.greenBottle : manager.redBottle;
  EXPECT_NE(material(legend0), material(legend1));
  for (const Potion* potion : potions)
    EXPECT_EQ(material(potion->GetGameObject()), potion->id == 0 ? green0 : green1) << potion->GetGameObject().Name();
}

TEST_F(PotionsTest, TheCloakAndTheBlindnessPutTheFogBackAsTheyFoundIt) {
  for (bool cloak : {true, false}) {
    LoadLevel();
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    // The values to be found again later. They are set before the effect is created, so it has no
    // chance to note down others.
    settings.fogColor = engine::Color{0.02f, 0.02f, 0.03f, 1.f};
    settings.fogDensity = 0.08f;
    auto& camera = MakeCamera("EffectCamera");
    camera.clearFlags = engine::CameraClearFlags::Skybox;
    PotionEffect* effect = nullptr;
    if (cloak) {
      auto& c = MakeEffect<CloakEffect>("Cloak", 10);
      c.cam = &camera;
      effect = &c;
    } else {
      auto& l = MakeEffect<LimitedVisionEffect>("Blind", 10);
      l.cam = &camera;
      effect = &l;
    }
    Frames(1);
    effect->StartRoutine(effect->StartEffect());
    Seconds(0.5);
    EXPECT_NE(settings.fogDensity, 0.08f);
    EXPECT_EQ(camera.clearFlags, engine::CameraClearFlags::SolidColor);
    effect->StartRoutine(effect->EndEffect());
    Seconds(0.5);
    EXPECT_FLOAT_EQ(settings.fogDensity, 0.08f) << (cloak ? "cloak" : "blind");
    EXPECT_FLOAT_EQ(settings.fogColor.b, 0.03f);
    EXPECT_EQ(camera.clearFlags, engine::CameraClearFlags::Skybox);

    // A level left while the effect runs leaves no fog behind for the next one.
    effect->StartRoutine(effect->StartEffect());
    Seconds(0.5);
    LoadLevel();
    Frames(1);
    // EndEffect was not started this time, so the density has to come back through the change of
    // level alone.
    EXPECT_FLOAT_EQ(settings.fogDensity, 0.08f);
  }
}

// A third-person choice in a level without a third-person body is played, and reels, in first person.
TEST_F(PotionsTest, DrunkReelsTheBodyAndTheFootstepsAndTheCameraOnlyInFirstPerson) {
  struct Case {
    cam view;
    bool thirdPersonBody;
    bool cameraReels;
  };
  for (const Case& c : {Case{cam::fps, false, true}, Case{cam::third, true, false}, Case{cam::third, false, true}}) {
    SCOPED_TRACE(testing::Message() << "third person chosen " << (c.view == cam::third) << ", body " << c.thirdPersonBody);
    LoadLevel();
    GameSession::mkmkmkmkm = c.view;
    // The tag decides whether the level has a third-person body, so the object must be there
    // before the effect starts.
    if (c.thirdPersonBody) engine::GameObject::Create("Body").SetTag("player");
    auto rig = MakePlayer();
    auto& steps = rig.player->AddComponent<engine::FootstepHandler>();
    auto& camera = rig.camera->GetGameObject().AddComponent<engine::FirstPersonCamera>();
    auto& drunk = MakeEffect<DrunkEffect>("Drunk", 10);
    Frames(1);
    drunk.StartRoutine(drunk.StartEffect());
    // No frame passes between starting a routine and these checks, so StartEffect and EndEffect
    // have to switch the presets before their first wait.
    EXPECT_TRUE(rig.controller->presets.IsOn("Drunk"));
    EXPECT_TRUE(steps.presets.IsOn("Drunk"));
    EXPECT_EQ(camera.presets.IsOn("Drunk"), c.cameraReels);
    drunk.StartRoutine(drunk.EndEffect());
    EXPECT_FALSE(rig.controller->presets.IsOn("Drunk"));
    EXPECT_FALSE(steps.presets.IsOn("Drunk"));
    EXPECT_FALSE(camera.presets.IsOn("Drunk"));
  }
}

TEST_F(PotionsTest, AnEndlessBottleComesBackOnlyWhileThePlayerIsOnAnotherFloor) {
  // A static initialiser runs once per process, so the components are not registered again when
  // the test is repeated. Registration and the content folder have to be set before a bottle loads
  // its prefab.
  static const bool registered = [] {
    engine::RegisterRenderComponents(engine::ComponentRegistry::Instance());
    return true;
  }();
  (void)registered;
  const char* content = std::getenv("HORROR_CONTENT_DIR");
  ASSERT_TRUE(content) << "run by ctest, which names the content folder";
  engine::PrefabLibrary::SetContentFolder(content);
  GameSession::mode = Mode::ENDLESS;
  engine::GameObject& heart = engine::GameObject::Create("Heart");
  heart.SetTag("Heart");
  engine::GameObject::Create("FloorManager").AddComponent<FloorManager>();
  struct Case {
    float heartHeight;
    bool backAtOnce;
  };
  // The heart stands for the player's height: 5 m counts as another floor than the bottle's, 0 m
  // as the same one.
  for (const Case& c : {Case{5.f, true}, Case{0.f, false}}) {
    heart.GetTransform().SetPosition({0, c.heartHeight, 0});
    engine::GameObject& bottle = MakeBottle("Bottle");
    // Inactive until the collider and `projectile` are set, because the bottle's model is made at
    // start.
    bottle.SetActive(false);
    auto& collider = bottle.AddComponent<engine::BoxCollider>();
    auto& potion = bottle.AddComponent<Potion>();
    potion.projectile = {"PotionBottle"};
    bottle.SetActive(true);
    Frames(2);
    ASSERT_NE(potion.meshRenderer.Get(), nullptr) << "the bottle's model is made at start";
    potion.Clicked();
    Frames(1);
    EXPECT_EQ(collider.Enabled(), c.backAtOnce) << "player at " << c.heartHeight << " m";
    if (!c.backAtOnce) {
      // Leaving the floor does not bring the bottle back by itself. It is still off 59 s after the
      // move and on again by 60.1 s, so the floor is looked at again about a minute after the
      // click.
      heart.GetTransform().SetPosition({0, 5, 0});
      Seconds(59.0);
      EXPECT_FALSE(collider.Enabled());
      Seconds(1.1);
      EXPECT_TRUE(collider.Enabled());
      EXPECT_TRUE(potion.meshRenderer->Enabled());
    }
  }
}

}  // namespace
