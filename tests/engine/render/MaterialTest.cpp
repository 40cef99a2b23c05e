/*
 * Checks that materials loaded from fixture files or built in code give back the values, tags,
 * queues and keywords they hold, and that a property can be reached by name or by id. Lookups go
 * through RenderAssets::FindMaterial, which hands out one shared material per name, so the tests
 * that change something do it on objects they build themselves. Where log lines are counted, the
 * capture is created before the first lookup, because loading is what writes them. A last test
 * covers render texture names, sizes and settings.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/RenderAssets.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

class MaterialTest : public testing::RenderTest {};

TEST_F(MaterialTest, MaterialFileGivesEveryKindOfValue) {
  auto wall = RenderAssets::FindMaterial("Wall");
  EXPECT_EQ(wall->Name(), "Wall");
  EXPECT_EQ(wall->ShaderName(), "Horror/Lit");
  EXPECT_EQ(wall->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1.f}));
  EXPECT_EQ(wall->MainTexture(), "wall_albedo");
  EXPECT_EQ(wall->MainTextureOffset(), (Vector2{0.25f, 0.f}));
  EXPECT_EQ(wall->MainTextureScale(), (Vector2{2.f, 2.f}));
  // Scale fills x and y, offset fills z and w: scale (2, 2) with offset (0.25, 0) reads as (2, 2,
  // 0.25, 0).
  EXPECT_EQ(wall->GetVector("_MainTex_ST"), (Vector4{2.f, 2.f, 0.25f, 0.f})) << "as shaders read them";
  EXPECT_EQ(wall->Keywords(), (std::set<std::string, std::less<>>{"FOG_ON", "TURN_OFF_FALLOFF"}));
  EXPECT_EQ(wall->GetFloat("_Cutout"), 0.3f);
  EXPECT_EQ(wall->GetColor("_FalloffColor"), (Color{0.f, 0.f, 0.f, 1.f}));
  EXPECT_EQ(wall->GetVector("_DecalForwardDir"), (Vector4{0.f, 1.f, 0.f, 0.f}));
  EXPECT_EQ(wall->GetTexture("_Ramp"), "ramp");
  EXPECT_EQ(RenderAssets::FindMaterial("Wall"), wall) << "one shared material per name";
}

struct TagCase {
  const char* material;
  std::string renderType;
  int renderQueue;
};

TEST_F(MaterialTest, TagsAndQueuesComeFromTheMaterialOrElseItsShader) {
  for (const TagCase& c :
       {TagCase{"Wall", "Opaque", 2000}, TagCase{"Glass", "Transparent", 3000}, TagCase{"Sticker", "Cutout", 2450}}) {
    auto material = RenderAssets::FindMaterial(c.material);
    EXPECT_EQ(material->GetTag("RenderType"), c.renderType) << c.material;
    EXPECT_EQ(material->RenderQueue(), c.renderQueue) << c.material;
  }
  // With no material file and no shader named, the tag reads as empty and the queue falls back to
  // the geometry one.
  const Material plain;
  EXPECT_EQ(plain.GetTag("RenderType"), "");
  EXPECT_EQ(plain.RenderQueue(), Material::kGeometryQueue);
}

TEST_F(MaterialTest, ValuesOfTheWrongKindAreReportedAndLeftOut) {
  testing::LogCapture log;
  // A faulty entry costs one log line and is skipped, not the whole file: shader and colour keep
  // their defaults, Standard and white, while the neighbours '_Good' and '_Main' still load.
  auto bad = RenderAssets::FindMaterial("Bad");
  EXPECT_EQ(bad->ShaderName(), "Standard");
  EXPECT_EQ(bad->GetColor(), Color::White());
  EXPECT_EQ(bad->GetFloat("_Good"), 1.f);
  EXPECT_FALSE(bad->HasProperty("_Bad"));
  EXPECT_EQ(bad->GetTexture("_Main"), "ok");
  EXPECT_EQ(log.Count("'shader' should be a string"), 1);
  EXPECT_EQ(log.Count("'color' should be [r, g, b] or [r, g, b, a]"), 1);
  EXPECT_EQ(log.Count("floats '_Bad' should be a number"), 1);
  EXPECT_EQ(log.Count("unknown key 'colour'"), 1);
}

TEST_F(MaterialTest, MissingMaterialFallsBackToTheDefaultOnce) {
  testing::LogCapture log;
  EXPECT_EQ(RenderAssets::FindMaterial("Nowhere"), RenderAssets::DefaultMaterial());
  // The second failed lookup must stay silent, which is why the count below is 1 and not 2.
  EXPECT_EQ(RenderAssets::FindMaterial("Nowhere"), RenderAssets::DefaultMaterial());
  EXPECT_EQ(log.Count("Nowhere.json: cannot be read"), 1);
}

TEST_F(MaterialTest, KeywordsAndOverrideTagsChangeOnlyTheirMaterial) {
  Material a("Horror/Lit");
  a.EnableKeyword("FOG_ON");
  a.SetOverrideTag("RenderType", "Cutout");
  // Copied while FOG_ON is enabled, so b starts with it; disabling it in b must not reach a.
  Material b = a;
  b.DisableKeyword("FOG_ON");
  EXPECT_TRUE(a.IsKeywordEnabled("FOG_ON"));
  EXPECT_FALSE(b.IsKeywordEnabled("FOG_ON"));
  EXPECT_EQ(a.GetTag("RenderType"), "Cutout");
  a.SetMainTextureOffset({0.5f, 0.5f});
  EXPECT_EQ(a.MainTextureScale(), (Vector2{1.f, 1.f})) << "moving the texture keeps its scale";
}

TEST_F(MaterialTest, PropertyNamesAndIdsNameTheSameProperty) {
  const int id = Shader::PropertyToID("_Cutout");
  EXPECT_EQ(Shader::PropertyToID("_Cutout"), id);
  EXPECT_NE(Shader::PropertyToID("_DecalForwardDir"), id);
  EXPECT_EQ(PropertyId(id).Name(), "_Cutout");
  MaterialPropertyBlock block;
  // Written by id and read back by name, so both forms have to reach the same entry.
  block.SetFloat(id, 0.5f);
  EXPECT_EQ(block.GetFloat("_Cutout"), 0.5f);
  EXPECT_FALSE(block.IsEmpty());
  block.Clear();
  EXPECT_TRUE(block.IsEmpty());
}

TEST(RenderTextureTest, EachTextureHasItsOwnNameAndKeepsItsSettings) {
  RenderTexture a(80, 45, 16);
  // Sizes below one are raised to one: 0 and -3 both become 1.
  RenderTexture b(0, -3);
  EXPECT_NE(a.Name(), b.Name());
  EXPECT_EQ(b.Width(), 1);
  EXPECT_EQ(b.Height(), 1);
  a.SetFilterMode(FilterMode::Point);
  EXPECT_EQ(a.GetFilterMode(), FilterMode::Point);
  EXPECT_EQ(a.DepthBits(), 16);
  a.Release();
  EXPECT_TRUE(a.IsReleased());
}

}  // namespace
}  // namespace engine
