/*
 * Steps the runtime frame by frame and checks how the screen fader darkens cameras, through its
 * material's alpha, the drawers it puts on each camera and the overlays the null renderer records.
 * A test sets the fadeIn flag and the fader acts on it in the next frame, moving the alpha by 0.01
 * a step. The alpha moves after the frame is drawn, so a drawn overlay is one step behind the
 * material.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MatchTest.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderAssets.h"
#include "game/match/ScreenFadeControl.h"
#include "game/match/ScreenFader.h"

namespace match_test {
namespace {

constexpr float kFixedStep = 0.02f;  // the physics step: a 2 s fade is 100 frames

// How dark a camera's view is when the frame is drawn (LateUpdate comes just before).
class DarkeningProbe : public engine::Component {
 public:
  engine::Ref<engine::Camera> camera;
  std::vector<float> seen;

  // Takes one sample a frame, so the position in seen is the number of the frame.
  void LateUpdate() override { seen.push_back(DarkeningOf(*camera)); }

  // Several drawers on one camera count as the darkest of them, and a camera without any counts as
  // 0, fully visible.
  static float DarkeningOf(const engine::Camera& camera) {
    float darkest = 0.f;
    for (auto* control : camera.GetGameObject().GetComponents<ScreenFadeControl>())
      darkest = std::max(darkest, control->Darkening());
    return darkest;
  }
};

class ScreenFaderTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    // Recording has to be on before any frame is stepped, or there would be no last frame for the
    // overlay tests to read.
    engine::NullRenderer::Current()->RecordFrames();
    LoadLevel();
    // Equal to the default frame length in Step, so a frame and a fixed step are the same thing in
    // these tests.
    engine::Time::SetFixedDeltaTime(kFixedStep);
    main_ = &MakeCamera("Main");
  }

  ScreenFader& Fader() { return *ScreenFader::Instance(); }
  void Step(int frames, float seconds = kFixedStep) {
    for (int i = 0; i < frames; ++i) Rt().Step(seconds);
  }
  // The value left after the last step, which the next frame will draw.
  float Alpha() { return Fader().fadeMaterial->GetColor().a; }
  static size_t ControlsOn(const engine::Camera& camera) {
    return camera.GetGameObject().GetComponents<ScreenFadeControl>().size();
  }
  // The level start's request: the screen begins covered and fades in.
  void StartLevelFade() {
    // Both writes land before the next frame, so the fader sees only the final true; on a covered
    // screen that starts a fade in.
    Fader().fadeIn = false;
    Fader().fadeIn = true;
  }
  // Brings the tests to a clear screen to start from. A failed ASSERT here only leaves this
  // helper, and the calling test runs on.
  void FadeInFully() {
    StartLevelFade();
    Step(100);
    ASSERT_EQ(ControlsOn(*main_), 0u);
  }

  engine::Camera* main_ = nullptr;
};

TEST_F(ScreenFaderTest, TheLevelFadesInFromBlackOverAHundredDrawnFrames) {
  EXPECT_TRUE(Fader().faded) << "every scene begins covered";
  EXPECT_EQ(Fader().fadeMaterial->GetColor(), engine::Color::Black());
  auto& probe = engine::GameObject::Create("Probe").AddComponent<DarkeningProbe>();
  probe.camera = main_;

  StartLevelFade();
  Step(1);
  EXPECT_EQ(ControlsOn(*main_), 1u);
  EXPECT_FLOAT_EQ(Alpha(), 0.99f);
  // 50 steps of 0.01 leave 0.5, and 99 leave 0.01. The drawer has to stay until the hundredth step
  // takes the alpha to 0.
  Step(49);
  EXPECT_NEAR(Alpha(), 0.5f, 1e-4f);
  Step(49);
  EXPECT_NEAR(Alpha(), 0.01f, 1e-4f);
  EXPECT_EQ(ControlsOn(*main_), 1u);
  Step(1);
  EXPECT_EQ(ControlsOn(*main_), 0u) << "the drawers go when the fade in ends";
  EXPECT_TRUE(Fader().fadeControls.empty());
  EXPECT_FALSE(Fader().faded);
  Step(5);

  size_t darkFrames = 0;
  for (float seen : probe.seen) darkFrames += seen > 0.f ? 1 : 0;
  // Frame n is drawn with 1 - (n - 1) / 100, from 1.00 down to 0.01, which makes 100 dark frames.
  // The five extra frames must add none.
  EXPECT_EQ(darkFrames, 100u);
  EXPECT_EQ(probe.seen.front(), 1.f) << "the first frame is wholly covered";
}

TEST_F(ScreenFaderTest, TheDrawnFrameCarriesTheFadeOverItsCamerasView) {
  auto overlays = [](const char* camera) {
    // A camera missing from the record also gives an empty list, so the tests check for one
    // overlay before reading it.
    const engine::CameraRecord* record = engine::NullRenderer::Current()->LastFrame().Find(camera);
    return record ? record->overlays : std::vector<engine::Color>{};
  };
  StartLevelFade();
  Step(1);
  ASSERT_EQ(overlays("Main").size(), 1u);
  EXPECT_EQ(overlays("Main")[0], engine::Color::Black()) << "the level's first picture is wholly covered";
  Step(49);
  ASSERT_EQ(overlays("Main").size(), 1u);
  // The fiftieth frame is drawn after 49 steps: 1 - 0.49 = 0.51, while the material already stands
  // at 0.5.
  EXPECT_NEAR(overlays("Main")[0].a, 0.51f, 1e-4f);
  Step(51);
  EXPECT_TRUE(overlays("Main").empty()) << "nothing is drawn over a visible screen";

  // Made before the request, so that the fade out finds this camera when it starts.
  MakeCamera("Late");
  Fader().fadeIn = false;
  Step(101);  // the hundredth step lands after the hundredth frame is drawn
  EXPECT_EQ(overlays("Main"), (std::vector<engine::Color>{engine::Color::Black()}));
  EXPECT_EQ(overlays("Late"), (std::vector<engine::Color>{engine::Color::Black()}))
      << "a camera on when the fade began is covered too";
}

TEST_F(ScreenFaderTest, AFadeOutCoversTheScreenOnItsHundredthFrameAndStaysCovered) {
  FadeInFully();
  Fader().fadeIn = false;
  Step(99);
  EXPECT_NEAR(Alpha(), 0.99f, 1e-4f);
  EXPECT_FALSE(Fader().faded);
  Step(1);
  // Compared exactly: the fade has to land on 1 itself, not on whatever a hundred added floats
  // come to, or a little light would remain.
  EXPECT_EQ(Alpha(), 1.f);
  EXPECT_TRUE(Fader().faded);
  Step(60);
  EXPECT_EQ(ControlsOn(*main_), 1u) << "the drawers keep the screen covered";
  EXPECT_EQ(DarkeningProbe::DarkeningOf(*main_), 1.f);
}

TEST_F(ScreenFaderTest, FixedStepsGoOnWhilePausedAndFrameStepsFollowTheClock) {
  struct Case {
    const char* name;
    bool fixedDelta;
    float timeScale;
    float frameSeconds;
    float alphaAfterTenFrames;
  };
  // With fixedDelta every frame moves the alpha by 0.02 / 2, whatever its length or the time
  // scale, so ten frames leave 0.9. Otherwise the scaled frame time counts: ten frames of 0.05 s
  // are 0.5 s of the 2 s and leave 0.75, and a paused game stays at 1.
  const std::vector<Case> cases = {
      {"fixed steps at 30 frames a second", true, 1.f, 1.f / 30.f, 0.9f},
      {"fixed steps while the game is paused", true, 0.f, kFixedStep, 0.9f},
      {"frame time", false, 1.f, 0.05f, 0.75f},
      {"frame time while the game is paused", false, 0.f, kFixedStep, 1.f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row needs a fresh, covered fader, and main_ must point at a camera of the new level.
    LoadLevel();
    main_ = &MakeCamera("Main");
    Fader().fixedDelta = c.fixedDelta;
    engine::Time::SetTimeScale(c.timeScale);
    StartLevelFade();
    Step(10, c.frameSeconds);
    EXPECT_NEAR(Alpha(), c.alphaAfterTenFrames, 1e-4f);
    // The time scale is static, so a paused row would otherwise carry over into the next one.
    engine::Time::SetTimeScale(1.f);
  }
}

TEST_F(ScreenFaderTest, AFadeRequestedDuringAnotherGoesOnFromTheAlphaOnScreen) {
  FadeInFully();
  Fader().fadeIn = false;
  Step(50);
  ASSERT_NEAR(Alpha(), 0.5f, 1e-4f);

  Fader().fadeIn = true;  // e.g. a revive while the catch still darkens
  Step(1);
  EXPECT_NEAR(Alpha(), 0.49f, 1e-4f) << "neither a jump to black nor to clear";
  EXPECT_EQ(ControlsOn(*main_), 1u) << "one quad per camera: two would darken more than the alpha";
  Step(49);
  EXPECT_EQ(Alpha(), 0.f);
  EXPECT_EQ(ControlsOn(*main_), 0u);

  // Fades out fully, then 80 steps in, which leaves 0.2. Turned round there, one step gives 0.21,
  // 78 more give 0.99 and the last gives 1; only then is the screen faded.
  Fader().fadeIn = false;
  Step(100);
  Fader().fadeIn = true;
  Step(80);
  ASSERT_NEAR(Alpha(), 0.2f, 1e-4f);
  Fader().fadeIn = false;  // caught while the revive fades in
  Step(1);
  EXPECT_NEAR(Alpha(), 0.21f, 1e-4f);
  EXPECT_FALSE(Fader().faded) << "a fifth of the screen darkened is not covered";
  Step(78);
  EXPECT_FALSE(Fader().faded);
  Step(1);
  EXPECT_TRUE(Fader().faded);
  EXPECT_EQ(Alpha(), 1.f);
}

TEST_F(ScreenFaderTest, FlippingTheRequestAndBackWithinAFrameStartsNoFade) {
  FadeInFully();
  // The screen is clear and the request is true again when the next frame looks at it, so there is
  // nothing to fade.
  Fader().fadeIn = false;
  Fader().fadeIn = true;
  Step(3);
  EXPECT_EQ(ControlsOn(*main_), 0u);
  EXPECT_EQ(Alpha(), 0.f);
}

TEST_F(ScreenFaderTest, CamerasSwitchedOnDuringAFadeAreNotDarkenedByIt) {
  FadeInFully();
  Fader().fadeIn = false;
  Step(10);
  engine::Camera& monsterView = MakeCamera("MonsterView");
  engine::Camera& doomed = MakeCamera("Doomed");
  Step(10);
  // A camera destroyed halfway must not upset the fade, which still ends after its 10 + 10 + 80
  // steps.
  engine::Runtime::Current().Destroy(doomed.GetGameObject());
  Step(80);
  EXPECT_TRUE(Fader().faded);
  EXPECT_EQ(DarkeningProbe::DarkeningOf(*main_), 1.f);
  EXPECT_EQ(ControlsOn(monsterView), 0u);

  Fader().fadeIn = true;  // the next fade takes every camera on at its start
  Step(1);
  EXPECT_EQ(ControlsOn(monsterView), 1u);
  EXPECT_EQ(ControlsOn(*main_), 1u);
}

TEST_F(ScreenFaderTest, AFadeTimeOfZeroOrAnUnusableMaterialStillFades) {
  engine::testing::LogCapture log;
  engine::GameObject& object = engine::GameObject::Create("Fader");
  // Inactive while its fields are set, because the fade time and the material are checked when the
  // fader starts.
  object.SetActive(false);
  auto& fader = object.AddComponent<ScreenFader>();
  fader.fadeTime = 0.f;
  fader.fadeMaterialName = "NoSuchMaterial";
  object.SetActive(true);
  ASSERT_EQ(ScreenFader::Instance(), &fader);
  EXPECT_EQ(log.Count("fadeTime 0 is not above 0"), 1);
  EXPECT_EQ(log.Count("the material 'NoSuchMaterial' cannot be used"), 1);
  // The fader writes its alpha into this material, so falling back to the shared default would
  // fade everything else drawn with it.
  EXPECT_NE(fader.fadeMaterial, engine::RenderAssets::DefaultMaterial());

  // With a fade time of 0 a single step covers the whole range, in and out. The fade in needs no
  // request here.
  Step(1);
  EXPECT_EQ(fader.fadeMaterial->GetColor().a, 0.f) << "at once";
  EXPECT_EQ(ControlsOn(*main_), 0u);
  fader.fadeIn = false;
  Step(1);
  EXPECT_TRUE(fader.faded);
}

}  // namespace
}  // namespace match_test
