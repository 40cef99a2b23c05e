// The lights of a map: the manager that switches every handler at once, the handler that turns
// real-time lamps off and on, and the X-ray light box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "game/world/BlackoutManager.h"
#include "game/world/LightsBlackoutHandler.h"
#include "game/world/Negatoscope.h"
#include "tests/game/common/CommonTest.h"
#include "tests/game/world/LoggingHandler.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace world_test {
namespace {

using Strings = std::vector<std::string>;

// Handlers made here write to one shared log, so a test compares a single list that shows both
// which handlers were switched and in what order.
class BlackoutManagerTest : public common_test::CommonTest {
 protected:
  // Call this before the manager is added: the manager lights the map as soon as it is added and
  // does not pick up handlers made later. The log pointer is set here so that this first lighting
  // is recorded.
  LoggingHandler& Handler(const char* name, bool active = true) {
    engine::GameObject& go = engine::GameObject::Create(name);
    auto& handler = go.AddComponent<LoggingHandler>();
    handler.log = &log_;
    go.SetActive(active);
    return handler;
  }

  Strings log_;
};

TEST_F(BlackoutManagerTest, ItLightsTheMapAtOnceAndSwitchesTheActiveHandlersInSceneOrder) {
  Handler("Hall");
  // Attic is already inactive when the manager looks for handlers, so it appears in neither of the
  // expected lists.
  Handler("Attic", false);
  Handler("Cellar");
  auto& manager = engine::GameObject::Create("Lights").AddComponent<BlackoutManager>();
  EXPECT_EQ(log_, (Strings{"Hall on", "Cellar on"}));

  // Found once: a handler made later is not switched.
  Handler("Garden");
  // Clearing drops the two "on" entries of the first lighting, so the next comparison covers just
  // the explicit Off() and On().
  log_.clear();
  manager.Off();
  manager.On();
  EXPECT_EQ(log_, (Strings{"Hall off", "Cellar off", "Hall on", "Cellar on"}));
}

// Hall is destroyed after the manager has found it, so Off() meets a list with a dead entry and
// must still reach Cellar behind it.
TEST_F(BlackoutManagerTest, ADestroyedHandlerIsSkipped) {
  LoggingHandler& hall = Handler("Hall");
  Handler("Cellar");
  auto& manager = engine::GameObject::Create("Lights").AddComponent<BlackoutManager>();
  engine::Destroy(hall.GetGameObject());
  Frames(1);
  log_.clear();
  manager.Off();
  EXPECT_EQ(log_, (Strings{"Cellar off"}));
}

// Builds lamps whose bulbs all share one material. Dimming therefore has to happen through
// per-renderer property blocks; writing to the material would change every bulb at once and lose
// the original colour.
class LightsBlackoutHandlerTest : public common_test::CommonTest {
 protected:
  // A ceiling lamp: a light with a glowing bulb below it that shares the glow material.
  engine::Light& Lamp(const char* name, engine::GameObject* parent) {
    engine::GameObject& lamp = engine::GameObject::Create(name);
    if (parent) lamp.GetTransform().SetParent(&parent->GetTransform(), false);
    auto& light = lamp.AddComponent<engine::Light>();
    engine::GameObject& bulb = engine::GameObject::Create(std::string(name) + "Bulb");
    // The bulb has to be a child of the lamp: BulbOf() finds it through the light's children, and
    // the handler reaches it from the lamp or from the storey above.
    bulb.GetTransform().SetParent(&lamp.GetTransform(), false);
    bulb.AddComponent<engine::MeshRenderer>().SetSharedMaterial(glow_);
    return light;
  }
  // Dereferences the search result unchecked, so pass it a light made by Lamp(), which has a bulb
  // below it.
  static engine::MeshRenderer& BulbOf(engine::Light& light) {
    return *light.GetGameObject().GetComponentInChildren<engine::MeshRenderer>();
  }
  // A property that the block does not hold reads as the clear colour, with red 0. A missing block
  // thus fails the checks for 0.1, 0.05 and 0.5 instead of passing unnoticed.
  static engine::Color BlockColor(const engine::MeshRenderer& renderer, const char* property) {
    engine::MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    return block.GetColor(property).value_or(engine::Color::Clear());
  }

  // GoogleTest builds a new fixture object for each test, so this initialiser gives each test its
  // own glow material and no colour carries over.
  std::shared_ptr<engine::Material> glow_ = [] {
    auto glow = std::make_shared<engine::Material>("Unlit/Color", "Glow");
    glow->SetColor({1.f, 0.8f, 0.4f, 1.f});
    return glow;
  }();
};

// Covers the whole round trip with two lamps that differ in both respects that must be remembered:
// whether the light was enabled, and whether the bulb had a property block.
TEST_F(LightsBlackoutHandlerTest, ABlackoutDarkensTheLampsAndTheLightsComeBackAsTheyWere) {
  engine::GameObject& storey = engine::GameObject::Create("Storey");
  engine::Light& lit = Lamp("Lit", &storey);
  engine::Light& broken = Lamp("Broken", &storey);
  // Switched off before the handler sees it, so On() must restore the remembered state; simply
  // enabling all the lights would wrongly light this lamp.
  broken.SetEnabled(false);
  // A bulb with a block of its own gets that block back.
  engine::MaterialPropertyBlock own;
  own.SetColor("_EmissionColor", {0.5f, 0.5f, 0.5f, 1.f});
  BulbOf(broken).SetPropertyBlock(own);

  auto& handler = engine::GameObject::Create("Lights").AddComponent<LightsBlackoutHandler>();
  handler.lamps = {&storey};
  // The disabled light is counted too: the handler collects lamps whatever their state.
  EXPECT_EQ(handler.LightCount(), 2u);
  EXPECT_EQ(handler.BulbCount(), 2u);

  // Twice off must not take the dark state for the lit one.
  handler.Off();
  handler.Off();
  EXPECT_FALSE(lit.Enabled());
  EXPECT_FALSE(broken.Enabled());
  // A blackout leaves a tenth of the colour. The lit bulb takes it from the material, 1.0 to 0.1
  // red and 0.8 to 0.08 green; the broken one takes it from its own block, 0.5 to 0.05.
  const engine::Color dimmed = BlockColor(BulbOf(lit), "_Color");
  EXPECT_NEAR(dimmed.r, 0.1f, 1e-5f);
  EXPECT_NEAR(dimmed.g, 0.08f, 1e-5f);
  EXPECT_NEAR(BlockColor(BulbOf(broken), "_EmissionColor").r, 0.05f, 1e-5f);

  handler.On();
  EXPECT_TRUE(lit.Enabled());
  EXPECT_FALSE(broken.Enabled());
  // This bulb had no block before the blackout, so its block is removed altogether, not filled
  // with the old colour.
  EXPECT_FALSE(BulbOf(lit).HasPropertyBlock());
  EXPECT_NEAR(BlockColor(BulbOf(broken), "_EmissionColor").r, 0.5f, 1e-5f);
  // The bulbs share the glow material, which the blackout never touched.
  EXPECT_EQ(BulbOf(lit).SharedMaterial(), glow_);
  EXPECT_FLOAT_EQ(glow_->GetColor().r, 1.f);
  EXPECT_FLOAT_EQ(glow_->GetColor().g, 0.8f);
}

// The lamps list stays empty here, so the handler falls back to the children of the object it sits
// on. Outside has no parent and must stay lit.
TEST_F(LightsBlackoutHandlerTest, WithNoListItSwitchesTheLampsUnderItsOwnObject) {
  engine::GameObject& storey = engine::GameObject::Create("Storey");
  engine::Light& inside = Lamp("Inside", &storey);
  engine::Light& outside = Lamp("Outside", nullptr);
  auto& handler = storey.AddComponent<LightsBlackoutHandler>();
  handler.Off();
  EXPECT_FALSE(inside.Enabled());
  EXPECT_TRUE(outside.Enabled());
}

TEST_F(LightsBlackoutHandlerTest, ALampListedTwiceIsSwitchedOnce) {
  engine::GameObject& storey = engine::GameObject::Create("Storey");
  engine::Light& lamp = Lamp("Lamp", &storey);
  auto& handler = engine::GameObject::Create("Lights").AddComponent<LightsBlackoutHandler>();
  // The same lamp is reached twice, once through its storey and once directly. Counted twice, it
  // could have its dark state saved over the lit one.
  handler.lamps = {&storey, &lamp.GetGameObject()};
  EXPECT_EQ(handler.LightCount(), 1u);
  EXPECT_EQ(handler.BulbCount(), 1u);
}

// Off() and On() both run, yet each message is expected once, so the report must not repeat with
// each switch. The capture is opened first to catch messages from the handler's creation as well.
TEST_F(LightsBlackoutHandlerTest, NothingToSwitchIsReportedAndHarmless) {
  engine::testing::LogCapture logs;
  auto& handler = engine::GameObject::Create("Lights").AddComponent<LightsBlackoutHandler>();
  engine::GameObject& gone = engine::GameObject::Create("Gone");
  handler.lamps = {&gone};
  engine::Destroy(gone);
  Frames(1);
  handler.Off();
  handler.On();
  EXPECT_EQ(logs.Count("a listed lamp is missing"), 1);
  EXPECT_EQ(logs.Count("no lights to switch"), 1);
}

// Gives the light box a real material file in a temporary content folder. The folder setting is
// global, so the destructor has to put it back for the tests that follow.
class NegatoscopeTest : public common_test::CommonTest {
 protected:
  NegatoscopeTest() {
    std::filesystem::create_directories(content_ / "materials");
    // The file's base name is the name by which the tests look the material up.
    engine::testing::WriteFile(content_ / "materials" / "XRayBox.json", R"({"shader": "Unlit/Texture"})");
    engine::RenderAssets::SetContentFolder(content_.Path());
  }
  // This body runs before the members are destroyed, so the asset folder no longer points at
  // content_ when the temporary folder goes.
  ~NegatoscopeTest() override {
    const char* content = std::getenv("HORROR_CONTENT_DIR");
    engine::RenderAssets::SetContentFolder(content ? content : "content");
  }

  Negatoscope& Box(const char* material) {
    auto& box = engine::GameObject::Create("Negatoscope").AddComponent<Negatoscope>();
    box.negatoscope = material;
    box.lightTexture = "XRayLit";
    box.darkTexture = "XRayDark";
    return box;
  }

  engine::testing::TempFolder content_;
};

// The box works opposite to the lamps: On() means the map is lit and shows the dark texture, Off()
// shows the lit one.
TEST_F(NegatoscopeTest, TheLightBoxGlowsOnlyInABlackout) {
  Negatoscope& box = Box("XRayBox");
  // The check relies on the lookup returning the very material that the box switches, so its
  // texture changes are visible through this handle.
  const auto material = engine::RenderAssets::FindMaterial("XRayBox");
  box.On();
  EXPECT_EQ(material->MainTexture(), "XRayDark");
  box.Off();
  EXPECT_EQ(material->MainTexture(), "XRayLit");
}

TEST_F(NegatoscopeTest, AMissingMaterialIsReportedAndTheDefaultMaterialKept) {
  for (const char* material : {"NoSuchBox", ""}) {
    // A new capture in each round makes the count of 1 apply to that name alone, although both
    // Off() and On() need the material.
    engine::testing::LogCapture logs;
    Negatoscope& box = Box(material);
    box.Off();
    box.On();
    EXPECT_EQ(logs.Count("no light-box material"), 1) << material;
    // The default material is shared, so a box that fell back to writing on it would leave
    // XRayDark there after the last On().
    EXPECT_EQ(engine::RenderAssets::DefaultMaterial()->MainTexture(), "") << material;
  }
}

}  // namespace
}  // namespace world_test
