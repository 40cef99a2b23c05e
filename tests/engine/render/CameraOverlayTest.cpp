/*
 * Checks which overlay colours end up in a camera's record of the rendered frame, and in what
 * order. Tint components on a camera's object supply the colours, a frame is run, and the record
 * is looked up by camera name.
 */
#include "engine/render/CameraOverlay.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

// An overlay whose colour the test sets from outside; an empty one means there is nothing to draw.
class Tint final : public CameraOverlay {
 public:
  std::optional<Color> color;
  std::optional<Color> OverlayColor() const override { return color; }
};

class CameraOverlayTest : public testing::RenderTest {
 protected:
  Tint& AddTint(Camera& camera, std::optional<Color> color) {
    Tint& tint = camera.GetGameObject().AddComponent<Tint>();
    tint.color = color;
    return tint;
  }
  std::vector<Color> Overlays(const char* camera) {
    const CameraRecord* record = Frame().Find(camera);
    EXPECT_NE(record, nullptr) << camera;
    // An unknown camera also gives an empty list, but the check above has then failed the test
    // already.
    return record ? record->overlays : std::vector<Color>{};
  }
};

TEST_F(CameraOverlayTest, EachCameraListsItsOwnOverlaysInOrder) {
  Camera& main = MakeCamera("Main", 0.f);
  Camera& map = MakeCamera("Map", 1.f);
  const Color red{1.f, 0.f, 0.f, 0.25f};
  const Color black = Color::Black();
  AddTint(main, red);
  AddTint(main, black);
  AddTint(map, std::nullopt);  // draws nothing this frame
  Frames(1);
  EXPECT_EQ(Overlays("Main"), (std::vector<Color>{red, black}));
  EXPECT_TRUE(Overlays("Map").empty());
}

TEST_F(CameraOverlayTest, OverlaysThatAreOffOrGoneAreNotDrawn) {
  Camera& main = MakeCamera("Main", 0.f);
  Tint& off = AddTint(main, Color::Black());
  Tint& gone = AddTint(main, Color::White());
  Tint& kept = AddTint(main, Color{0.f, 0.f, 1.f, 0.5f});
  off.SetEnabled(false);
  // Destroyed before the frame runs, so its white must be missing from that frame's record.
  Rt().Destroy(gone);
  Frames(1);
  EXPECT_EQ(Overlays("Main"), (std::vector<Color>{kept.color.value()}));

  off.SetEnabled(true);
  Frames(1);
  EXPECT_EQ(Overlays("Main").size(), 2u) << "switched on again, it draws again (last, as the latest enabled)";
  // The order is now blue, black: switching on again puts the overlay behind the one that stayed
  // on.
  EXPECT_EQ(Overlays("Main").back(), Color::Black());
}

}  // namespace
}  // namespace engine
