// The parts of the window's renderer that need no device: shader texts, which lights reach a
// renderer and what a camera can see.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/gl/Frustum.h"
#include "engine/render/gl/GlShaderSource.h"
#include "engine/render/gl/LightPicker.h"
#include "tests/support/TempFolder.h"

namespace engine::gl {
namespace {

// Shaders are written once as desktop GLSL, and ForFlavour swaps the head for phones. The test
// pins both halves of that: the new head must be exact, and everything after the first line break
// must come through unchanged.
TEST(GlShaderSourceTest, EveryShaderIsDesktopGlslAndSwapsToEsWithPrecisions) {
  for (const ShaderSource& shader : {SceneShader(), SceneShader(SceneVariant::Cutout), SkyShader(), ScreenShader(), OutlineShader(), OnViewShader()}) {
    for (std::string_view stage : {shader.vertex, shader.fragment}) {
      ASSERT_TRUE(stage.starts_with("#version 330 core\n"));
      const std::string es = ForFlavour(stage, GlslFlavour::Es300);
      EXPECT_TRUE(es.starts_with("#version 300 es\nprecision highp float;\n"));
      // This bans the digits anywhere in the text, so a constant such as 0.330 in a shader body
      // would fail here too.
      EXPECT_EQ(es.find("330"), std::string::npos) << "one version line only";
      EXPECT_TRUE(es.ends_with(stage.substr(stage.find('\n') + 1))) << "the body is kept as it is";
      // Asking for the desktop flavour must hand the text back untouched.
      EXPECT_EQ(ForFlavour(stage, GlslFlavour::Desktop330), std::string(stage));
      // Words ES 3.0 lacks.
      for (const char* word : {"texture2D", "gl_FragColor", "attribute ", "varying "})
        EXPECT_EQ(std::string(stage).find(word), std::string::npos) << word;
    }
  }
}

// GLSL wants #version ahead of everything else, so the CUTOUT define has to sit on the second line
// and not in front of the text.
TEST(GlShaderSourceTest, OnlyTheCutoutVariantDiscards) {
  EXPECT_EQ(std::string(SceneShader().fragment).find("#define CUTOUT"), std::string::npos);
  const std::string cutout(SceneShader(SceneVariant::Cutout).fragment);
  EXPECT_TRUE(cutout.starts_with("#version 330 core\n#define CUTOUT\n"));
}

// The reference compiler's verdict on one stage; empty when it accepts the text.
std::string CompilerErrors(const std::string& text, const char* stage) {
  testing::TempFolder folder;
  // glslangValidator takes the stage from the file's extension, so it must be vert or frag.
  const std::filesystem::path file = folder.Path() / (std::string("shader.") + stage);
  testing::WriteFile(file, text);
  const std::filesystem::path log = folder.Path() / "log.txt";
  // The quotes keep a path with spaces in one piece, and 2>&1 comes after the file so that both
  // streams end up in the log.
  const std::string command = "glslangValidator '" + file.string() + "' >'" + log.string() + "' 2>&1";
  // The log is read into the returned string before the temporary folder goes out of scope.
  return std::system(command.c_str()) == 0 ? std::string{} : testing::ReadFile(log);
}

TEST(GlShaderSourceTest, EveryShaderCompilesForDesktopsAndPhones) {
  // The shell returns non-zero when it can't find the tool, and the test is then skipped instead
  // of failing.
  if (std::system("command -v glslangValidator >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "glslangValidator is not installed (scripts/setup installs glslang-tools)";
  for (const ShaderSource& shader : {SceneShader(), SceneShader(SceneVariant::Cutout), SkyShader(), ScreenShader(), OutlineShader(), OnViewShader()}) {
    for (const auto& [text, stage] : {std::pair{shader.vertex, "vert"}, std::pair{shader.fragment, "frag"}}) {
      for (GlslFlavour flavour : {GlslFlavour::Desktop330, GlslFlavour::Es300}) {
        const std::string source = ForFlavour(text, flavour);
        // The message is the version line, which tells the two flavours apart when one of them
        // fails.
        EXPECT_EQ(CompilerErrors(source, stage), "") << source.substr(0, source.find('\n'));
      }
    }
  }
}

// Lights sit on the X axis, so their distance to the unit box used below is simply x - 0.5.
LightRecord Point(float x, float range, float intensity = 1.f) {
  LightRecord light;
  light.type = LightType::Point;
  light.color = Color::White();
  light.intensity = intensity;
  light.position = {x, 0.f, 0.f};
  light.range = range;
  return light;
}

TEST(LightPickerTest, DirectionalLightsFirstThenTheNearestThatReach) {
  // The range of 0 shows that a directional light is picked whatever its range.
  LightRecord moon = Point(0.f, 0.f);
  moon.type = LightType::Directional;
  const std::vector<LightRecord> lights = {
      Point(10.f, 5.f),  // 9.5 m from the box: out of its reach
      Point(3.f, 5.f),   // 2.5 m
      moon,
      Point(1.f, 2.f),   // 0.5 m
      Point(0.f, 5.f, 0.f),  // dark
  };
  const Aabb box{{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
  // The results are indices into lights, in order of use: 2 is the directional one, then 3 at 0.5
  // m and 1 at 2.5 m. Light 0 is 9.5 m away with a range of 5, and light 4 has no intensity.
  EXPECT_EQ(PickLights(lights, box), (std::vector<int>{2, 3, 1}));
  // The directional light takes one of the two places, which leaves one for the nearest point
  // light.
  EXPECT_EQ(PickLights(lights, box, 1.f, 2), (std::vector<int>{2, 3})) << "the shader's limit keeps the nearest";
}

TEST(LightPickerTest, LeavesOutLightsTooFaintToChangeAPixel) {
  const Aabb box{{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
  struct Case {
    float x, range, intensity, seen;
    bool picked;
  };
  // The box's near face is at x = 0.5, so 10.49 lies 9.99 m away and 10.1 lies 9.6 m away, both
  // still inside the range of 10. Range alone would pick every light here; intensity, fall-off and
  // the seen share decide the rest.
  const Case cases[] = {
      {2.f, 10.f, 1.f, 1.f, true},         // near and bright
      {10.49f, 10.f, 1.f, 1.f, false},     // at the edge of its range its touch is below half a step
      {10.49f, 10.f, 100.f, 1.f, true},    // unless it is very bright
      {10.1f, 10.f, 1.f, 1.f, true},       // a faint touch still shows on a black wall
      {2.f, 10.f, 1.f, 1e-7f, false},      // behind thick fog
      {2.f, 10.f, 0.001f, 1.f, true},      // a dim lamp still shows in the dark
      {2.f, 10.f, 1e-7f, 1.f, false},      // nearly off
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "light at " << c.x << " m, intensity " << c.intensity << ", seen " << c.seen);
    EXPECT_EQ(PickLights({Point(c.x, c.range, c.intensity)}, box, c.seen).size(), c.picked ? 1u : 0u);
  }
}

TEST(LightPickerTest, FogAndFallOffFollowTheShader) {
  EXPECT_FLOAT_EQ(LightFalloff(0.f), 1.f);
  EXPECT_FLOAT_EQ(LightFalloff(1.f), 0.f);
  // About 0.12 at half the range, far below the 0.5 of a straight line.
  EXPECT_NEAR(LightFalloff(0.5f), 0.9375f * 0.9375f / 7.25f, 1e-6f);
  RenderSettings fog;
  // With the fog flag off, distance and the other fog settings play no part.
  EXPECT_FLOAT_EQ(FogVisibility(fog, 50.f), 1.f) << "no fog";
  fog.fog = true;
  fog.fogMode = FogMode::ExponentialSquared;
  fog.fogDensity = 0.1f;
  // Density times distance is 0.1 * 10 = 1, and its square is still 1, hence exp(-1).
  EXPECT_NEAR(FogVisibility(fog, 10.f), std::exp(-1.f), 1e-6f);
  fog.fogMode = FogMode::Linear;
  fog.fogStartDistance = 10.f;
  fog.fogEndDistance = 20.f;
  // (20 - 15) / (20 - 10) = 0.5 of the light comes through.
  EXPECT_FLOAT_EQ(FogVisibility(fog, 15.f), 0.5f);
  // Past the end the same formula gives (20 - 30) / 10 = -1, which has to be clamped to 0.
  EXPECT_FLOAT_EQ(FogVisibility(fog, 30.f), 0.f);
}

// The frustum is built from the projection alone, so the boxes are given in camera space. At z =
// 10 the view reaches 10 * tan(30) = 5.77 to each side: the box from 4 to 8 crosses that edge, and
// the one from 40 to 42 is well outside. The box around the camera has none of its corners in
// view, so testing corners alone would lose it.
TEST(FrustumTest, SeesBoxesAheadAndSkipsThoseBehindOrAside) {
  // A camera at the origin looking along +Z, 60 degrees high, square.
  const Frustum frustum(Matrix4x4::Perspective(60.f, 1.f, 0.1f, 100.f));
  struct Case {
    const char* name;
    Aabb box;
    bool seen;
  };
  const std::vector<Case> cases = {
      {"ahead", {{-1, -1, 9}, {1, 1, 11}}, true},
      {"behind", {{-1, -1, -11}, {1, 1, -9}}, false},
      {"far off to the right", {{40, -1, 9}, {42, 1, 11}}, false},
      {"straddling the edge", {{4, -1, 9}, {8, 1, 11}}, true},
      {"past the far plane", {{-1, -1, 120}, {1, 1, 130}}, false},
      {"around the camera", {{-5, -5, -5}, {5, 5, 5}}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(frustum.Intersects(c.box), c.seen) << c.name;
}

TEST(FrustumTest, ABoxMovedByItsRendererIsBoundedWhereItIs) {
  // Scale comes first, then the turn, then the move: the length of 4 along X ends up along Z as -2
  // to 2, and the thickness of 1 spans 9.5 to 10.5 around x = 10.
  const Matrix4x4 model = Matrix4x4::TRS({10.f, 0.f, 0.f}, Quaternion::Euler(0.f, 90.f, 0.f), {4.f, 1.f, 1.f});
  const Aabb box = Aabb::Transformed({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}}, model);
  EXPECT_EQ(box.min, (Vector3{9.5f, -0.5f, -2.f})) << "a wall turned a quarter runs along Z";
  EXPECT_EQ(box.max, (Vector3{10.5f, 0.5f, 2.f}));
  // Measured from the nearest face: 12 - 10.5 = 1.5.
  EXPECT_FLOAT_EQ(box.DistanceTo({12.f, 0.f, 0.f}), 1.5f);
  // A point inside the box is at distance 0, not at a negative one.
  EXPECT_FLOAT_EQ(box.DistanceTo({10.f, 0.f, 0.f}), 0.f);
}

}  // namespace
}  // namespace engine::gl
