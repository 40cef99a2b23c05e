/*
 * Checks how cameras are listed and chosen, how they map between world, viewport and screen, and
 * how their pixel area follows from rect and target. The mapping tests share a table of view
 * cases, each giving a camera pose, a world point and where it should appear. The expected pixels
 * assume a 1920 by 1080 screen.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

class CameraTest : public testing::RenderTest {};

std::vector<std::string> Names(const std::vector<Camera*>& cameras) {
  std::vector<std::string> names;
  for (Camera* c : cameras) names.push_back(c->GetGameObject().Name());
  return names;
}

TEST_F(CameraTest, AllCamerasAreTheEnabledOnesByDepth) {
  MakeCamera("Late", 2.f);
  MakeCamera("First", -1.f);
  Camera& middle = MakeCamera("Middle", 0.f);
  // Its depth would put it first, so it would show at once if disabled cameras were listed.
  MakeCamera("Off", -5.f).SetEnabled(false);
  Camera& hidden = MakeCamera("Hidden", -4.f);
  hidden.GetGameObject().SetActive(false);
  EXPECT_EQ(Names(Camera::AllCameras()), (std::vector<std::string>{"First", "Middle", "Late"}));

  // Both changes show in the next call without a frame in between. By depth the order is now -4,
  // -1, 2, 3.
  middle.depth = 3.f;
  hidden.GetGameObject().SetActive(true);
  EXPECT_EQ(Names(Camera::AllCameras()), (std::vector<std::string>{"Hidden", "First", "Late", "Middle"}));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::Main(), nullptr);
  MakeCamera("Overlay", 5.f);
  Camera& player = MakeCamera("Player", 0.f);
  Camera& spare = MakeCamera("Spare", -1.f);
  player.GetGameObject().SetTag("MainCamera");
  spare.GetGameObject().SetTag("MainCamera");
  // Spare has the lower depth and the tag as well, yet Player is chosen: among tagged cameras
  // depth does not decide.
  EXPECT_EQ(Camera::Main(), &player);
  player.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), &spare);
  spare.GetGameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

// World points and where a 60-degree camera on a 16:9 screen sees them.
struct ViewCase {
  const char* name;
  Vector3 cameraPosition;
  Vector3 cameraEuler;
  Vector3 world;
  // x and y are fractions of the view, with y growing upwards; z is the distance ahead of the
  // camera in world units.
  Vector3 viewport;
};

// Half the view's height at distance 1. At 10 ahead the view reaches about 5.77 up and, times the
// aspect, 10.26 to the side, which is where the edge cases get their points.
const float kTanHalf = std::tan(30.f * kDeg2Rad);
const float kAspect = 1920.f / 1080.f;

class ViewTable : public CameraTest, public ::testing::WithParamInterface<ViewCase> {
 protected:
  Camera& camera_ = MakeCamera("Eye", 0.f);

  void SetUp() override {
    camera_.GetTransform().SetPosition(GetParam().cameraPosition);
    camera_.GetTransform().SetEulerAngles(GetParam().cameraEuler);
  }
};

TEST_P(ViewTable, WorldAndViewportPointsMapBothWays) {
  const ViewCase& c = GetParam();
  EXPECT_EQ(camera_.WorldToViewportPoint(c.world), c.viewport);
  EXPECT_EQ(camera_.ViewportToWorldPoint(c.viewport), c.world);
  // Only x and y are scaled to pixels. z still carries the distance, without which the way back to
  // a world point below would be ambiguous.
  const Vector3 screen = camera_.WorldToScreenPoint(c.world);
  EXPECT_NEAR(screen.x, c.viewport.x * 1920.f, 1e-2f);
  EXPECT_NEAR(screen.y, c.viewport.y * 1080.f, 1e-2f);
  EXPECT_EQ(camera_.ScreenToWorldPoint(screen), c.world);
}

TEST_P(ViewTable, RayThroughAScreenPointPassesThroughWhatIsSeenThere) {
  const ViewCase& c = GetParam();
  const Ray ray = camera_.ScreenPointToRay(camera_.WorldToScreenPoint(c.world));
  EXPECT_NEAR(ray.direction.Magnitude(), 1.f, 1e-5f);
  EXPECT_NEAR(camera_.WorldToViewportPoint(ray.origin).z, camera_.nearClipPlane, 1e-4f)
      << "rays start on the near plane";
  // The ray's direction has length 1, so this is the distance along it to the spot nearest the
  // world point. It must be positive, or the point would lie behind the ray's start.
  const float along = Vector3::Dot(c.world - ray.origin, ray.direction);
  EXPECT_GT(along, 0.f);
  EXPECT_LT(Vector3::Distance(ray.GetPoint(along), c.world), 1e-3f);
}

// Turned by 90 degrees the camera looks along +x, so from x = 1 it sees x = 11 at a distance of
// 10, and world forward falls on its left edge.
INSTANTIATE_TEST_SUITE_P(
    Points, ViewTable,
    ::testing::Values(ViewCase{"ahead", {}, {}, {0.f, 0.f, 10.f}, {0.5f, 0.5f, 10.f}},
                      ViewCase{"right_edge", {}, {}, {10.f * kTanHalf * kAspect, 0.f, 10.f}, {1.f, 0.5f, 10.f}},
                      ViewCase{
                          "top_left_corner", {}, {}, {-4.f * kTanHalf * kAspect, 4.f * kTanHalf, 4.f}, {0.f, 1.f, 4.f}},
                      ViewCase{"turned_right", {1.f, 2.f, 3.f}, {0.f, 90.f, 0.f}, {11.f, 2.f, 3.f}, {0.5f, 0.5f, 10.f}},
                      ViewCase{"turned_right_sees_world_forward_on_its_left",
                               {},
                               {0.f, 90.f, 0.f},
                               {10.f, 0.f, 10.f * kTanHalf* kAspect},
                               {0.f, 0.5f, 10.f}},
                      ViewCase{"looking_down", {0.f, 5.f, 0.f}, {90.f, 0.f, 0.f}, {0.f, 0.f, 0.f}, {0.5f, 0.5f, 5.f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, ViewportIsCutToTheTargetAndGivesThePixelRect) {
  Camera& camera = MakeCamera("Monster", 0.f);
  camera.rect = {0.5f, 0.f, 0.5f, 1.f};
  EXPECT_EQ(camera.PixelRect(), (CameraRect{960.f, 0.f, 960.f, 1080.f}));
  EXPECT_FLOAT_EQ(camera.Aspect(), 960.f / 1080.f);
  // A point straight ahead is in the middle of the camera's own area, 960 + 960 / 2 = 1440, not in
  // the middle of the screen.
  EXPECT_NEAR(camera.WorldToScreenPoint({0.f, 0.f, 3.f}).x, 1440.f, 1e-2f);

  // This rect runs past the right and bottom edges. Cut to the target, x 0.75 to 1 leaves 480
  // pixels and y 0 to 0.5 leaves 540.
  camera.rect = {0.75f, -0.5f, 0.5f, 1.f};
  EXPECT_EQ(camera.PixelRect(), (CameraRect{1440.f, 0.f, 480.f, 540.f}));

  camera.rect = {};
  // With a target texture the size comes from the texture and no longer from the screen.
  camera.targetTexture = RenderTexture::Create(80, 45);
  EXPECT_EQ(camera.PixelWidth(), 80);
  EXPECT_EQ(camera.PixelHeight(), 45);

  Null().SetScreenSize(1024, 768);
  // Dropping the texture brings the screen back at its new size, 1024 / 768 = 4 / 3.
  camera.targetTexture = nullptr;
  EXPECT_FLOAT_EQ(camera.Aspect(), 4.f / 3.f);
}

TEST_F(CameraTest, ReplacementShaderIsKeptUntilReset) {
  Camera& camera = MakeCamera("Monster", 0.f);
  camera.SetReplacementShader("Hidden/MonsterView", "RenderType");
  EXPECT_EQ(camera.ReplacementShader(), "Hidden/MonsterView");
  EXPECT_EQ(camera.ReplacementTag(), "RenderType");
  // One call clears both the shader and the tag that was set with it.
  camera.ResetReplacementShader();
  EXPECT_TRUE(camera.ReplacementShader().empty());
  EXPECT_TRUE(camera.ReplacementTag().empty());
}

}  // namespace
}  // namespace engine
