/*
 * Runs whole engine frames and inspects what the null renderer kept of them: cameras in draw
 * order, the draws each one sees, lights, fog, lightmaps and screenshots. A test builds its scene,
 * calls Frames to run the engine and then reads Frame() or a camera's record; later changes to the
 * scene show up after the next Frames call. Shader values are read through Resolve, which looks in
 * the renderer's property block, then the material, then the global values. Two small components
 * ask for screenshots from inside a frame, and a separate fixture covers running without recorded
 * frames.
 */
#include "engine/render/NullRenderer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

class NullRendererTest : public testing::RenderTest {
 protected:
  // Keeps the recorded order, so comparing the result checks the order of the draws as well as
  // which objects were drawn.
  std::vector<std::string> Drawn(const CameraRecord& camera) {
    std::vector<std::string> names;
    for (const DrawRecord& d : camera.draws) names.push_back(d.objectName);
    return names;
  }
  // Looks in the latest frame, so tests call it again after running more frames instead of holding
  // on to an earlier record.
  const CameraRecord& CameraIn(std::string_view name) {
    const CameraRecord* camera = Frame().Find(name);
    EXPECT_NE(camera, nullptr) << name;
    // A missing camera has already failed the test, but a reference must still be returned. The
    // static empty record outlives the call, so callers can read an empty draw list from it.
    static const CameraRecord none;
    return camera ? *camera : none;
  }
};

TEST_F(NullRendererTest, FrameListsCamerasInDrawOrderWithTheirViewports) {
  MakeCamera("Player", 1.f);
  Camera& monster = MakeCamera("MonsterView", -1.f);
  monster.rect = {0.5f, 0.f, 0.5f, 1.f};
  Camera& pixel = MakeCamera("Pixel", 5.f);
  auto target = RenderTexture::Create(80, 45, 16);
  target->SetFilterMode(FilterMode::Point);
  pixel.targetTexture = target;
  MakeCamera("Off", 0.f).SetEnabled(false);
  Frames(1);

  const RenderFrame& frame = Frame();
  // "Off" is disabled and gets no record. "Pixel" leads although its number, 5, is the highest,
  // because it draws into a texture; the two screen cameras follow in rising order, -1 before 1.
  ASSERT_EQ(frame.cameras.size(), 3u);
  EXPECT_EQ(frame.cameras[0].objectName, "Pixel") << "a camera drawing into a texture goes before the screen's";
  EXPECT_EQ(frame.cameras[1].objectName, "MonsterView");
  EXPECT_EQ(frame.cameras[2].objectName, "Player");
  EXPECT_EQ(frame.cameras[0].target, target);
  EXPECT_EQ(frame.cameras[0].target->GetFilterMode(), FilterMode::Point);
  // A camera with a target is measured in that texture's pixels, here the full 80 by 45, not in
  // the screen's.
  EXPECT_EQ(frame.cameras[0].pixelRect, (CameraRect{0.f, 0.f, 80.f, 45.f}));
  EXPECT_EQ(frame.cameras[1].viewport, (CameraRect{0.5f, 0.f, 0.5f, 1.f}));
  // The right half of a 1920 by 1080 screen: x starts at 0.5 * 1920 = 960 and the width is another
  // 960.
  EXPECT_EQ(frame.cameras[1].pixelRect, (CameraRect{960.f, 0.f, 960.f, 1080.f}));
  EXPECT_EQ(frame.cameras[2].target, nullptr);
  EXPECT_EQ(frame.frame, Time::FrameCount());
  Frames(2);
  EXPECT_EQ(Null().FramesDrawn(), 3);
}

TEST_F(NullRendererTest, EachCameraSeesTheLayersOfItsCullingMask) {
  // The layer needs its name before GetMask can turn "Weapon" into a bit further down.
  ASSERT_TRUE(LayerMask::Define(8, "Weapon"));
  const int ui = LayerMask::NameToLayer("UI");
  MakeRenderer("Wall", "Wall", 0);
  MakeRenderer("Hud", "Wall", ui);
  MeshRenderer& gun = MakeRenderer("Gun", "Wall", 8);
  MakeRenderer("Hidden", "Wall", 0).SetEnabled(false);
  MakeRenderer("Away", "Wall", 0).GetGameObject().SetActive(false);
  MakeCamera("Everything", 0.f);
  MakeCamera("World", 1.f).cullingMask = LayerMask::GetMask({"Default", "UI"});
  MakeCamera("WeaponOnly", 2.f).cullingMask = LayerMask::GetMask({"Weapon"});
  MakeCamera("Nothing", 3.f).cullingMask = 0;
  Frames(1);
  // This camera keeps its default mask, which takes in layer 8 as well. "Hidden" has a disabled
  // renderer and "Away" an inactive object, so neither is drawn whatever the mask says.
  EXPECT_EQ(Drawn(CameraIn("Everything")), (std::vector<std::string>{"Wall", "Hud", "Gun"}));
  EXPECT_EQ(Drawn(CameraIn("World")), (std::vector<std::string>{"Wall", "Hud"}));
  EXPECT_EQ(Drawn(CameraIn("WeaponOnly")), (std::vector<std::string>{"Gun"}));
  EXPECT_TRUE(CameraIn("Nothing").draws.empty());

  // The object's layer is read when a frame is drawn, so moving the gun from layer 8 to 0 shifts
  // it from one camera's list to the other in the next frame.
  gun.GetGameObject().SetLayer(0);
  Frames(1);
  EXPECT_EQ(Drawn(CameraIn("World")), (std::vector<std::string>{"Wall", "Hud", "Gun"}));
  EXPECT_TRUE(CameraIn("WeaponOnly").draws.empty());
}

TEST_F(NullRendererTest, ReplacementShaderDrawsOnlyWhatItHasASubShaderFor) {
  MakeRenderer("Wall", "Wall");                                   // Opaque, from its shader's file
  MakeRenderer("Window", "Glass");                                // Transparent
  MakeRenderer("Sticker", "Sticker");                             // Cutout, set on the material
  MeshRenderer::CreatePrimitive(PrimitiveType::Sphere, "Plain");  // no tag at all
  MakeCamera("Player", 0.f);
  Camera& monster = MakeCamera("MonsterView", 1.f);
  // For each draw, the value of the material's RenderType tag is looked for among the replacement
  // shader's sub-shaders. Opaque and Cutout are found; Transparent and the untagged sphere are
  // not, so "Window" and "Plain" drop out for this camera.
  monster.SetReplacementShader("Hidden/MonsterView", "RenderType");
  Frames(1);

  const CameraRecord& seen = CameraIn("MonsterView");
  EXPECT_EQ(Drawn(seen), (std::vector<std::string>{"Wall", "Sticker"}));
  for (const DrawRecord& d : seen.draws) EXPECT_EQ(d.slots[0].shader, "Hidden/MonsterView");
  EXPECT_EQ(seen.replacementShader, "Hidden/MonsterView");
  const CameraRecord& player = CameraIn("Player");
  // The replacement belongs to one camera: the other still draws the four objects with their own
  // shaders, in the same frame.
  EXPECT_EQ(Drawn(player), (std::vector<std::string>{"Wall", "Window", "Sticker", "Plain"}));
  EXPECT_EQ(player.Find("Window")->slots[0].shader, "Horror/Glass");

  monster.SetReplacementShader("Hidden/MonsterView", "");
  Frames(1);
  EXPECT_EQ(CameraIn("MonsterView").draws.size(), 4u) << "an empty tag replaces every shader";

  monster.ResetReplacementShader();
  Frames(1);
  // After the reset the sticker is drawn with its material's own shader again, so the replacement
  // never altered the material.
  EXPECT_EQ(CameraIn("MonsterView").Find("Sticker")->slots[0].shader, "Unlit/Sticker");
}

TEST_F(NullRendererTest, UnknownReplacementShaderDrawsAsUsualAndIsReportedOnce) {
  testing::LogCapture log;
  MakeRenderer("Wall", "Wall");
  MakeCamera("MonsterView", 0.f).SetReplacementShader("Hidden/Missing", "RenderType");
  // Several frames on purpose: a report at each draw would give three lines instead of one.
  Frames(3);
  EXPECT_EQ(CameraIn("MonsterView").Find("Wall")->slots[0].shader, "Horror/Lit");
  EXPECT_EQ(log.Count("'Hidden/Missing' has no description"), 1);
}

TEST_F(NullRendererTest, PropertyBlockChangesOneRendererAndNoMaterial) {
  MeshRenderer& decal = MakeRenderer("Decal", "Wall");
  MeshRenderer& other = MakeRenderer("Other", "Wall");
  // Both renderers must start from one shared material, otherwise the unchanged value on "Other"
  // would prove nothing about the block.
  ASSERT_EQ(decal.SharedMaterial(), other.SharedMaterial());
  MaterialPropertyBlock block;
  block.SetFloat("_Cutout", 0.9f);
  block.SetVector("_DecalForwardDir", {0.f, 0.f, 1.f, 0.f});
  decal.SetPropertyBlock(block);
  block.SetFloat("_Cutout", 0.1f);  // the renderer kept a copy
  MakeCamera("Player", 0.f);
  Frames(1);

  const RenderFrame& frame = Frame();
  const CameraRecord& player = CameraIn("Player");
  // 0.9 comes from the block. "Other" has no block and resolves to the material's 0.3, as does the
  // material when asked directly, so the block was laid over it and not written into it.
  EXPECT_EQ(frame.Resolve<float>(*player.Find("Decal"), "_Cutout"), 0.9f);
  EXPECT_EQ(frame.Resolve<Vector4>(*player.Find("Decal"), "_DecalForwardDir"), (Vector4{0.f, 0.f, 1.f, 0.f}));
  EXPECT_EQ(frame.Resolve<float>(*player.Find("Other"), "_Cutout"), 0.3f);
  EXPECT_EQ(decal.SharedMaterial()->GetFloat("_Cutout"), 0.3f);
  MaterialPropertyBlock read;
  decal.GetPropertyBlock(read);
  EXPECT_EQ(read.GetFloat("_Cutout"), 0.9f);

  // Setting an empty block removes the old one, and the next frame resolves to the material's 0.3
  // again.
  decal.SetPropertyBlock({});
  EXPECT_FALSE(decal.HasPropertyBlock());
  Frames(1);
  EXPECT_EQ(Frame().Resolve<float>(*CameraIn("Player").Find("Decal"), "_Cutout"), 0.3f);
}

TEST_F(NullRendererTest, ARendererWithoutMaterialsDrawsWithTheDefaultOne) {
  GameObject::Create("Sack").AddComponent<MeshRenderer>().mesh = "Sphere";
  MakeCamera("Player", 0.f);
  Frames(1);
  const DrawRecord* sack = CameraIn("Player").Find("Sack");
  ASSERT_NE(sack, nullptr) << "a scene that names no material still shows the mesh";
  // One slot is filled in even though the component lists no material.
  ASSERT_EQ(sack->slots.size(), 1u);
  EXPECT_EQ(sack->slots[0].material, RenderAssets::DefaultMaterial());
}

TEST_F(NullRendererTest, OwnMaterialCopyLeavesTheSharedOneAlone) {
  MeshRenderer& touched = MakeRenderer("Cupboard", "Wall");
  MeshRenderer& untouched = MakeRenderer("Shelf", "Wall");
  // The first call gives this renderer a private copy of its shared material, and later calls
  // return that same copy. Colouring it red therefore leaves the shelf grey, although both began
  // with "Wall".
  Material& own = touched.GetMaterial();
  own.SetColor({1.f, 0.f, 0.f, 1.f});
  EXPECT_EQ(&touched.GetMaterial(), &own) << "one copy per slot";
  EXPECT_EQ(own.Name(), "Wall (Instance)");
  EXPECT_EQ(own.MainTexture(), "wall_albedo") << "the copy starts as the shared material";
  MakeCamera("Player", 0.f);
  Frames(1);
  const CameraRecord& player = CameraIn("Player");
  EXPECT_EQ(player.Find("Cupboard")->slots[0].material->GetColor(), (Color{1.f, 0.f, 0.f, 1.f}));
  // Compared with the shared material itself, not just by colour: the shelf must not have been
  // given a copy of its own.
  EXPECT_EQ(player.Find("Shelf")->slots[0].material, untouched.SharedMaterial());
  EXPECT_EQ(untouched.SharedMaterial()->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1.f}));

  // Unless the private copy were dropped here, the cupboard would go on drawing as the red wall.
  touched.SetSharedMaterial(RenderAssets::FindMaterial("Glass"));
  Frames(1);
  EXPECT_EQ(CameraIn("Player").Find("Cupboard")->slots[0].shader, "Horror/Glass")
      << "a new shared material drops the copy";
}

TEST_F(NullRendererTest, GlobalValuesAndKeywordsReachShadersBehindMaterialsAndBlocks) {
  // A global value that was not set reads as nothing rather than as zero, so the two can be told
  // apart.
  EXPECT_FALSE(Shader::GetGlobalFloat("_FalloffFactor").has_value());
  Shader::SetGlobalFloat("_FalloffFactor", 0.1f);
  Shader::SetGlobalFloat(Shader::PropertyToID("_Cutout"), 0.7f);
  Shader::SetGlobalColor("_FalloffColor", {0.2f, 0.f, 0.f, 1.f});
  Shader::SetGlobalVector("_WorldSpaceLightPos0X", {1.f, 2.f, 3.f, 1.f});
  Shader::SetGlobalMatrix("_WorldToLight", Matrix4x4::TRS({1.f, 0.f, 0.f}, {}, Vector3::One()));
  Shader::SetGlobalTexture("_LightTexture0X", "cookie");
  EXPECT_EQ(Shader::GetGlobalFloat("_FalloffFactor"), 0.1f);
  EXPECT_EQ(Shader::GetGlobalColor("_FalloffColor"), (Color{0.2f, 0.f, 0.f, 1.f}));
  EXPECT_EQ(Shader::GetGlobalVector("_WorldSpaceLightPos0X"), (Vector4{1.f, 2.f, 3.f, 1.f}));
  // The matrix only moves by (1, 0, 0), so the origin lands on exactly that point.
  EXPECT_EQ(Shader::GetGlobalMatrix("_WorldToLight")->MultiplyPoint({}), (Vector3{1.f, 0.f, 0.f}));
  EXPECT_EQ(Shader::GetGlobalTexture("_LightTexture0X"), "cookie");

  Shader::EnableKeyword("TURN_OFF_FALLOFF");
  Shader::EnableKeyword("TURN_OFF_LIGHTMAP");
  Shader::DisableKeyword("TURN_OFF_FALLOFF");
  // Disabling a keyword that was not enabled is allowed and has no effect on the others.
  Shader::DisableKeyword("NEVER_ON");
  EXPECT_FALSE(Shader::IsKeywordEnabled("TURN_OFF_FALLOFF"));
  EXPECT_TRUE(Shader::IsKeywordEnabled("TURN_OFF_LIGHTMAP"));
  Shader::SetGlobalMaximumLOD(200);
  EXPECT_EQ(Shader::GlobalMaximumLOD(), 200);

  MeshRenderer& wall = MakeRenderer("Wall", "Wall");
  MaterialPropertyBlock block;
  // '_FalloffColor' now has a value at three levels: dark red globally, black in the material and
  // blue in the block. Blue must win.
  block.SetColor("_FalloffColor", {0.f, 0.f, 1.f, 1.f});
  wall.SetPropertyBlock(block);
  MakeCamera("Player", 0.f);
  Frames(1);
  const DrawRecord& draw = *CameraIn("Player").Find("Wall");
  EXPECT_EQ(Frame().Resolve<float>(draw, "_FalloffFactor"), 0.1f) << "the material does not set it";
  // The global 0.7 set above loses to the 0.3 in the material; a global value fills in only where
  // neither block nor material has one.
  EXPECT_EQ(Frame().Resolve<float>(draw, "_Cutout"), 0.3f) << "the material's value wins";
  EXPECT_EQ(Frame().Resolve<Color>(draw, "_FalloffColor"), (Color{0.f, 0.f, 1.f, 1.f})) << "the block wins";
  EXPECT_FALSE(Frame().Resolve<float>(draw, "_Unset").has_value());
}

// Asks for a screenshot in Update and notes when things happen.
class Shooter : public Component {
 public:
  // Filled in the order things happen, so a single comparison checks the whole sequence of a
  // frame.
  std::vector<std::string> events;
  std::optional<Texture2D> picture;
  int superSize = 1;
  bool ask = true;

  void Update() override {
    // Reads the flag and clears it in one step, so the request goes out in the first Update and
    // not in later ones.
    if (!std::exchange(ask, false)) return;
    events.push_back("asked");
    // The component is passed as the requester, which ties the callback to its life; the callback
    // can then use this, since a destroyed requester's picture is dropped.
    ScreenCapture::CaptureAsTexture(
        *this,
        [this](Texture2D texture) {
          events.push_back("captured");
          picture = std::move(texture);
        },
        superSize);
    // Started in the same Update as the request, so its event shows whether the picture comes
    // before or after routines waiting for the end of the frame.
    StartRoutine(AtEndOfFrame());
  }
  void LateUpdate() override {
    // Exactly one event means the request is made and the picture has not come. After the first
    // frame there are four events, so later frames add nothing.
    if (events.size() == 1) events.push_back("late");
  }

 private:
  Routine AtEndOfFrame() {
    co_await WaitForEndOfFrame{};
    events.push_back("end of frame");
  }
};

TEST_F(NullRendererTest, ScreenshotArrivesOnceTheFrameIsDrawn) {
  Null().SetScreenSize(64, 36);
  Camera& back = MakeCamera("Back", -1.f);
  back.clearFlags = CameraClearFlags::SolidColor;
  back.backgroundColor = {1.f, 0.f, 0.f, 1.f};
  // Clears depth but not colour, so the red laid down by "Back" has to survive in the picture.
  MakeCamera("Front", 0.f).clearFlags = CameraClearFlags::Depth;
  auto& shooter = GameObject::Create("Share").AddComponent<Shooter>();
  Frames(1);
  // The picture is handed over after LateUpdate and before routines waiting for the end of the
  // frame go on, so such a routine can already use it.
  EXPECT_EQ(shooter.events, (std::vector<std::string>{"asked", "late", "captured", "end of frame"}));
  ASSERT_TRUE(shooter.picture.has_value());
  EXPECT_EQ(shooter.picture->Width(), 64);
  EXPECT_EQ(shooter.picture->Height(), 36);
  const auto pixels = shooter.picture->Pixels();
  // Four bytes per pixel in the order red, green, blue, alpha. The first and last pixels are
  // compared to show that the clear reaches both ends of the picture.
  EXPECT_EQ((std::vector<uint8_t>(pixels.begin(), pixels.begin() + 4)), (std::vector<uint8_t>{255, 0, 0, 255}));
  EXPECT_EQ((std::vector<uint8_t>(pixels.end() - 4, pixels.end())), (std::vector<uint8_t>{255, 0, 0, 255}));
  Frames(2);
  EXPECT_EQ(shooter.events.size(), 4u) << "one request, one picture";
}

TEST_F(NullRendererTest, ScreenshotSizeFollowsSuperSizeWithinTheLargestPicture) {
  struct Case {
    int width, height, superSize, expectedWidth, expectedHeight;
  };
  // 40 by 30 doubled is 80 by 60. 1000 by 500 times five would be 5000 by 2500, wider than the
  // 4096 allowed, so both sides shrink by 4096 / 5000 = 0.8192, which gives 4096 by 2048 and keeps
  // the shape.
  for (const Case& c : {Case{40, 30, 2, 80, 60}, Case{1000, 500, 5, 4096, 2048}}) {
    Null().SetScreenSize(c.width, c.height);
    // The object from the earlier case is still in the scene, but its ask flag is used up, so each
    // case gets one request at its own size.
    auto& shooter = GameObject::Create("Share").AddComponent<Shooter>();
    shooter.superSize = c.superSize;
    Frames(1);
    ASSERT_TRUE(shooter.picture.has_value());
    EXPECT_EQ(shooter.picture->Width(), c.expectedWidth);
    EXPECT_EQ(shooter.picture->Height(), c.expectedHeight);
    // No camera exists in this test, so the alpha of 255 does not depend on a clear colour.
    EXPECT_EQ(shooter.picture->Pixels()[3], 255) << "the screen is opaque";
  }
}

// At the end of its first frame asks for a screenshot and destroys itself, before the picture
// of the next frame can be handed over.
class LastWish : public Component {
 public:
  // Points at a variable of the test, which outlives this component and can still be read after it
  // is destroyed.
  bool* called = nullptr;

  void Start() override { StartRoutine(Ask()); }

 private:
  Routine Ask() {
    // Waiting this long means the current frame's picture has already been handed over, so the
    // request is left for the next frame.
    co_await WaitForEndOfFrame{};
    // Captures a copy of the pointer and not this, so the callback needs nothing from the
    // component that is destroyed on the next line.
    ScreenCapture::CaptureAsTexture(*this, [flag = called](Texture2D) { *flag = true; });
    Destroy(GetGameObject());
  }
};

TEST_F(NullRendererTest, ScreenshotOfADestroyedRequesterIsDropped) {
  Null().SetScreenSize(16, 16);
  bool called = false;
  GameObject::Create("Share").AddComponent<LastWish>().called = &called;
  // One frame to ask and be destroyed, then two more in which a picture could wrongly arrive.
  Frames(3);
  EXPECT_EQ(GameObject::Find("Share"), nullptr);
  EXPECT_FALSE(called);
}

TEST_F(NullRendererTest, FogAmbientAndLightmapsAreDrawnAsLastSet) {
  const std::vector<LightmapData> lit{{"Lightmap-0_comp_light", ""}, {"Lightmap-1_comp_light", ""}};
  const std::vector<LightmapData> dark{{"Lightmap-0_dark", ""}};
  RenderSettings& settings = RenderSettings::Current();
  settings.fog = true;
  settings.fogColor = {70.f / 255.f, 23.f / 255.f, 23.f / 255.f, 1.f};
  settings.fogDensity = 0.3f;
  settings.ambientMode = AmbientMode::Flat;
  settings.ambientLight = {1.f, 0.f, 0.f, 1.f};
  LightmapSettings::Current().lightmaps = lit;
  LightmapSettings::Current().lightProbes = "ProbesOn";
  Frames(1);
  EXPECT_TRUE(Frame().settings.fog);
  EXPECT_FLOAT_EQ(Frame().settings.fogDensity, 0.3f);
  EXPECT_EQ(Frame().settings.ambientMode, AmbientMode::Flat);
  EXPECT_EQ(Frame().lightmaps.lightmaps, lit);
  EXPECT_EQ(Frame().lightmaps.lightProbes, "ProbesOn");

  // Goes from two lightmaps to one, so an entry left over from the longer list would show up in
  // the comparison.
  LightmapSettings::Current() = {dark, "ProbesOff"};
  Frames(1);
  EXPECT_EQ(Frame().lightmaps.lightmaps, dark);
  EXPECT_EQ(Frame().lightmaps.lightProbes, "ProbesOff");
}

TEST_F(NullRendererTest, EnabledLightsAreListed) {
  Light& lamp = GameObject::Create("Lamp").AddComponent<Light>();
  lamp.type = LightType::Spot;
  lamp.intensity = 2.f;
  GameObject::Create("Off").AddComponent<Light>().SetEnabled(false);
  Frames(1);
  // The light on "Off" is disabled and gets no record, which leaves the lamp as the single entry.
  ASSERT_EQ(Frame().lights.size(), 1u);
  EXPECT_EQ(Frame().lights[0].objectName, "Lamp");
  EXPECT_EQ(Frame().lights[0].type, LightType::Spot);
  EXPECT_FLOAT_EQ(Frame().lights[0].intensity, 2.f);
  // The light component itself stays enabled; an inactive object is enough to take it out of the
  // list.
  lamp.GetGameObject().SetActive(false);
  Frames(1);
  EXPECT_TRUE(Frame().lights.empty());
}

TEST_F(NullRendererTest, SceneFileAuthorsCamerasLightsAndRenderers) {
  // A static's initializer runs once per process, so repeating the test in one run does not
  // register the component types again.
  [[maybe_unused]] static const bool registered = [] {
    RegisterRenderComponents(ComponentRegistry::Instance());
    return true;
  }();
  testing::LogCapture log;
  SceneManager::SetSource(std::make_unique<SceneFile>(testing::kRenderFixtures));
  ASSERT_TRUE(Rt().Scenes().LoadNow("Room"));
  Frames(1);

  ASSERT_NE(Camera::Main(), nullptr);
  EXPECT_EQ(Camera::Main()->GetGameObject().Name(), "PlayerCamera");
  const CameraRecord& player = CameraIn("PlayerCamera");
  EXPECT_FLOAT_EQ(player.depth, 1.f);
  EXPECT_FLOAT_EQ(Camera::Main()->fieldOfView, 50.f);
  EXPECT_EQ(player.clearFlags, CameraClearFlags::SolidColor);
  EXPECT_EQ(player.backgroundColor, (Color{0.1f, 0.f, 0.f, 1.f}));
  // The camera's rect covers the left half of the screen, 0.5 * 1920 = 960 pixels wide, which the
  // copied camera at the end confirms.
  EXPECT_EQ(player.pixelRect, (CameraRect{0.f, 0.f, 960.f, 1080.f}));
  ASSERT_EQ(Drawn(player), std::vector<std::string>{"Wall"}) << "the HUD is on a layer the camera does not see";
  const DrawRecord& wall = player.draws[0];
  EXPECT_EQ(wall.mesh, "Cube");
  // One object with two materials stays one draw, with a slot and a shader for each material.
  ASSERT_EQ(wall.slots.size(), 2u);
  EXPECT_EQ(wall.slots[0].shader, "Horror/Lit");
  EXPECT_EQ(wall.slots[1].shader, "Horror/Glass");
  ASSERT_EQ(Frame().lights.size(), 1u);
  EXPECT_EQ(Frame().lights[0].type, LightType::Spot);
  EXPECT_EQ(Frame().lights[0].color, (Color{1.f, 0.8f, 0.6f, 1.f}));

  auto* hud = GameObject::Find("Hud")->GetComponent<MeshRenderer>();
  EXPECT_EQ(hud->SharedMaterial(), RenderAssets::DefaultMaterial()) << "a missing material falls back";
  EXPECT_EQ(log.Count("materials/Missing.json: cannot be read"), 1);

  GameObject& copy = Instantiate(*GameObject::Find("PlayerCamera"));
  // The copy has to carry the rect read from the scene file, not the one a new camera starts with.
  EXPECT_EQ(copy.GetComponent<Camera>()->rect, (CameraRect{0.f, 0.f, 0.5f, 1.f}));
}

// Headless runs that no test watches: nothing is worked out or kept a frame, yet screenshots
// still see the clear colour.
class UnrecordedNullRendererTest : public testing::EngineTest {};

TEST_F(UnrecordedNullRendererTest, KeepsNoFrameUntilAskedAndStillTakesScreenshots) {
  Camera& camera = GameObject::Create("Player").AddComponent<Camera>();
  camera.clearFlags = CameraClearFlags::SolidColor;
  camera.backgroundColor = Color{0.f, 0.f, 1.f, 1.f};
  NullRenderer& null = *NullRenderer::Current();
  Frames(3);
  EXPECT_EQ(null.FramesDrawn(), 3);
  // The frames were counted, yet nothing was listed for them, although a camera was there to be
  // seen.
  EXPECT_TRUE(null.LastFrame().cameras.empty());
  std::optional<Texture2D> shot;
  // Asked for between frames, so the picture arrives during the next Frames call. Capturing shot
  // by reference works because it lives until the end of the test.
  ScreenCapture::CaptureAsTexture(camera, [&](Texture2D picture) { shot = std::move(picture); });
  Frames(1);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->Pixels()[2], 255) << "blue, the camera's clear colour";
  // Applies to frames drawn from here on, so one more has to run before the camera can be found.
  null.RecordFrames();
  Frames(1);
  EXPECT_NE(null.LastFrame().Find("Player"), nullptr);
  // Three frames, one for the screenshot and one recorded make five; the count goes up whether or
  // not a frame is kept.
  EXPECT_EQ(null.FramesDrawn(), 5);
}

}  // namespace
}  // namespace engine
