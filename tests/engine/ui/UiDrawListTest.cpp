/*
 * Builds small canvases, turns them into a flat list of quads with BuildUiDrawList, and checks
 * what a renderer would receive: order, pixel rectangles, colours, clip rectangles and textures.
 * Marked gives an image its own red value, so that Reds can show which images were drawn and in
 * what order. Draw reads the scene as it stands, so a change shows in the next call. Sprite lookup
 * goes through the shared UiAssets, which the fixture resets after each test.
 */
#include "engine/ui/UiDrawList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"
#include "tests/engine/text/FontTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An unscaled canvas has one unit per pixel on this screen. Canvas y counts up and quad y counts
// down, so the expected edges are written as kHeight - y.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// Images tell themselves apart by their red channel.
Image& Marked(std::string name, GameObject& parent, float red, Vector2 centre = {100.f, 100.f},
              Vector2 size = {50.f, 50.f}) {
  Image& image = MakeImage(std::move(name), parent, centre, size);
  image.SetColor({red, 0.f, 0.f, 1.f});
  return image;
}

// ElementsAre compares the values exactly, so this suits images whose red comes through unchanged.
std::vector<float> Reds(const std::vector<UiDrawQuad>& quads) {
  std::vector<float> reds;
  for (const UiDrawQuad& q : quads) reds.push_back(q.color.r);
  return reds;
}

std::vector<UiDrawQuad> Draw() { return BuildUiDrawList(kWidth, kHeight); }

class UiDrawListTest : public UiTest {
 protected:
  // UiAssets outlives a test; without the reset, later tests would look for sprites in another
  // test's temporary folder.
  ~UiDrawListTest() override { UiAssets::Reset(); }
};

TEST_F(UiDrawListTest, CanvasesDrawBySortingOrderThenHierarchy) {
  GameObject& top = MakeCanvas("Top", 5);
  GameObject& bottom = MakeCanvas("Bottom", 1);
  GameObject& sameAsBottom = MakeCanvas("Later at 1", 1);
  Marked("Top image", top, 0.5f);
  Image& parent = Marked("Parent", bottom, 0.1f);
  Marked("Child", parent.GetGameObject(), 0.2f);
  Marked("Sibling", bottom, 0.3f);
  Marked("Later canvas", sameAsBottom, 0.4f);
  // A nested canvas sorts its own subtree.
  GameObject& nested = MakeElement("Nested", bottom, {}, {10.f, 10.f});
  nested.AddComponent<Canvas>().SetSortingOrder(9);
  Marked("Nested image", nested, 0.9f);

  // Sorting order 1 comes first: Parent, its Child, then Sibling, then the later canvas with the
  // same order. Top follows at 5 although it was created first, and the nested canvas at 9 leaves
  // its parent canvas to draw last.
  EXPECT_THAT(Reds(Draw()), ElementsAre(0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.9f));
}

TEST_F(UiDrawListTest, PlacesRectanglesInPixelsFromTheTopLeftWithTheCanvasScale) {
  GameObject& canvasObject = MakeCanvas("Canvas");
  auto& canvas = *canvasObject.GetComponent<Canvas>();
  canvas.SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
  // 1920 / 960 and 1080 / 540 both give a scale of 2, so the result does not depend on which side
  // decides.
  canvas.SetReferenceResolution({960.f, 540.f});
  Marked("Image", canvasObject, 1.f, {100.f, 50.f}, {40.f, 20.f});

  const auto quads = Draw();
  ASSERT_EQ(quads.size(), 1u);
  // Centre (200, 100) and size 80 x 40 in pixels, y up; the list counts y down.
  EXPECT_FLOAT_EQ(quads[0].x0, 160.f);
  EXPECT_FLOAT_EQ(quads[0].x1, 240.f);
  // The larger y in canvas terms becomes the upper edge: the image spans 80 to 120 from the
  // bottom, so y0 is 960 and y1 is 1000.
  EXPECT_FLOAT_EQ(quads[0].y0, kHeight - 120.f);
  EXPECT_FLOAT_EQ(quads[0].y1, kHeight - 80.f);
  EXPECT_EQ(quads[0].texture, nullptr);
  EXPECT_FALSE(quads[0].clipped);
}

TEST_F(UiDrawListTest, HiddenThingsDrawNothing) {
  const std::pair<const char*, std::function<void(Image&, GameObject & canvas)>> cases[] = {
      {"inactive object", [](Image& i, GameObject&) { i.GetGameObject().SetActive(false); }},
      {"inactive parent", [](Image&, GameObject& c) { c.SetActive(false); }},
      {"disabled image", [](Image& i, GameObject&) { i.SetEnabled(false); }},
      {"disabled canvas", [](Image&, GameObject& c) { c.GetComponent<Canvas>()->SetEnabled(false); }},
      {"clear colour", [](Image& i, GameObject&) { i.SetColor(Color::Clear()); }},
      {"group at zero", [](Image&, GameObject& c) { c.AddComponent<CanvasGroup>().SetAlpha(0.f); }},
      {"zero size",
       [](Image& i, GameObject&) {
         // One side of zero length is enough, even with a height of 10.
         i.GetRectTransform()->SetSizeDelta({0.f, 10.f});
       }},
      {"empty fill",
       [](Image& i, GameObject&) {
         i.SetType(ImageType::Filled);
         i.SetFillAmount(0.f);
       }},
  };
  // The image starts opaque and in plain view, so an empty list comes from the one change the case
  // makes.
  for (const auto& [what, hide] : cases) {
    GameObject& canvas = MakeCanvas(what);
    Image& image = Marked("Image", canvas, 1.f);
    hide(image, canvas);
    EXPECT_THAT(Draw(), IsEmpty()) << what;
    Destroy(canvas);
    Frames(1);
  }
}

TEST_F(UiDrawListTest, CanvasGroupsMultiplyTheirAlphas) {
  GameObject& canvas = MakeCanvas("Canvas");
  canvas.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  Image& panel = Marked("Panel", canvas, 0.1f);
  panel.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
  Image& icon = Marked("Icon", panel.GetGameObject(), 0.2f);
  icon.SetColor({0.2f, 0.f, 0.f, 0.8f});
  Image& free = Marked("Ignores parents", panel.GetGameObject(), 0.3f);
  auto& own = free.GetGameObject().AddComponent<CanvasGroup>();
  own.SetAlpha(0.9f);
  own.SetIgnoreParentGroups(true);

  const auto quads = Draw();
  ASSERT_EQ(quads.size(), 3u);
  // Panel has 0.5 * 0.5 = 0.25, its own group included. Icon multiplies that by its colour's 0.8
  // to get 0.2. The image that ignores its parents keeps its own 0.9, also under the holder added
  // below, while Panel halves again to 0.125.
  EXPECT_FLOAT_EQ(quads[0].color.a, 0.25f);
  EXPECT_FLOAT_EQ(quads[1].color.a, 0.2f);
  EXPECT_FLOAT_EQ(quads[2].color.a, 0.9f);

  // A group on a plain object above the canvas counts as well.
  GameObject& holder = GameObject::Create("Holder");
  holder.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  canvas.GetTransform().SetParent(&holder.GetTransform(), false);
  const auto held = Draw();
  ASSERT_EQ(held.size(), 3u);
  EXPECT_FLOAT_EQ(held[0].color.a, 0.125f);
  EXPECT_FLOAT_EQ(held[2].color.a, 0.9f);
}

TEST_F(UiDrawListTest, MasksClipTheirChildren) {
  GameObject& canvas = MakeCanvas("Canvas");
  // Mask from (100, 100) to (300, 300) in canvas units, y up.
  Image& window = Marked("Window", canvas, 0.1f, {200.f, 200.f}, {200.f, 200.f});
  window.GetGameObject().AddComponent<RectMask>();
  GameObject& maskObject = window.GetGameObject();
  // Child centres count from the parent's lower left corner, here (100, 100). Inside spans x 175
  // to 225 and fits; Across spans 275 to 325 and crosses the edge at 300; Outside starts at 475
  // and gets no quad.
  Marked("Inside", maskObject, 0.2f, {100.f, 100.f}, {50.f, 50.f});
  Marked("Across", maskObject, 0.3f, {200.f, 100.f}, {50.f, 50.f});
  Marked("Outside", maskObject, 0.4f, {400.f, 100.f}, {50.f, 50.f});
  Image& inner = Marked("Inner mask", maskObject, 0.5f, {100.f, 100.f}, {100.f, 100.f});
  inner.GetGameObject().AddComponent<RectMask>();
  Marked("Under both", inner.GetGameObject(), 0.6f, {0.f, 0.f}, {300.f, 300.f});

  const auto quads = Draw();
  ASSERT_THAT(Reds(quads), ElementsAre(0.1f, 0.2f, 0.3f, 0.5f, 0.6f));
  EXPECT_FALSE(quads[0].clipped) << "a mask does not clip its own graphic";
  EXPECT_FALSE(quads[1].clipped);
  ASSERT_TRUE(quads[2].clipped);
  // The clip rectangle is the whole mask, not its overlap with the quad, which starts at x 275.
  EXPECT_FLOAT_EQ(quads[2].clipX0, 100.f);
  EXPECT_FLOAT_EQ(quads[2].clipX1, 300.f);
  EXPECT_FLOAT_EQ(quads[2].clipY0, kHeight - 300.f);
  EXPECT_FLOAT_EQ(quads[2].clipY1, kHeight - 100.f);
  // The inner mask spans (150, 150) to (250, 250), inside the outer one.
  ASSERT_TRUE(quads[4].clipped);
  EXPECT_FLOAT_EQ(quads[4].clipX0, 150.f);
  EXPECT_FLOAT_EQ(quads[4].clipX1, 250.f);
  EXPECT_FLOAT_EQ(quads[4].clipY0, kHeight - 250.f);
}

TEST_F(UiDrawListTest, ScrollViewsClipTheirContentToTheViewport) {
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& view = MakeElement("View", canvas, {200.f, 200.f}, {100.f, 100.f});
  auto& scroll = view.AddComponent<ScrollRect>();
  Image& content = Marked("Content", view, 0.1f, {50.f, 50.f}, {300.f, 80.f});
  scroll.SetContent(content.GetRectTransform());
  // Lies wholly below the view, at y 120 to 140 against a lower edge of 150, and is drawn all the
  // same because it is not part of the scroll content.
  Marked("Beside the content", view, 0.2f, {50.f, -20.f}, {300.f, 20.f});

  const auto quads = Draw();
  ASSERT_EQ(quads.size(), 2u);
  ASSERT_TRUE(quads[0].clipped);
  EXPECT_FLOAT_EQ(quads[0].clipX0, 150.f);
  EXPECT_FLOAT_EQ(quads[0].clipX1, 250.f);
  EXPECT_FALSE(quads[1].clipped) << "only the content is clipped";
}

TEST_F(UiDrawListTest, ControlsTintTheirTargetGraphic) {
  GameObject& canvas = MakeCanvas("Canvas");
  int clicks = 0;
  Button& button = MakeButton("Button", canvas, {100.f, 100.f}, {80.f, 30.f}, clicks);
  button.SetTargetGraphic(button.GetGameObject().GetComponent<Image>());
  button.SetInteractable(false);

  const auto quads = Draw();
  ASSERT_EQ(quads.size(), 1u);
  // The alpha below 1 shows that the tint of a disabled button was applied, not an opaque default.
  EXPECT_EQ(quads[0].color, button.CurrentTint());
  EXPECT_LT(quads[0].color.a, 1.f);
}

TEST_F(UiDrawListTest, FilledImagesShowTheirShare) {
  struct Case {
    FillMethod method;
    // Origin 0 fills from the left or the bottom, 1 from the right or the top; the radial case
    // with 0 starts at the bottom and goes clockwise.
    int origin;
    float amount;
    // Expected quads as fractions of the rectangle, y down.
    std::vector<std::array<float, 4>> parts;
  };
  // The radial fill is expected in quarters: 0.6 * 4 = 2.4 gives two of them, lower left and then
  // upper left. A full circle is a single quad.
  const Case cases[] = {
      {FillMethod::Horizontal, 0, 0.25f, {{0.f, 0.f, 0.25f, 1.f}}},
      {FillMethod::Horizontal, 1, 0.25f, {{0.75f, 0.f, 1.f, 1.f}}},
      {FillMethod::Vertical, 0, 0.5f, {{0.f, 0.5f, 1.f, 1.f}}},
      {FillMethod::Vertical, 1, 0.5f, {{0.f, 0.f, 1.f, 0.5f}}},
      {FillMethod::Radial360, 0, 0.6f, {{0.f, 0.5f, 0.5f, 1.f}, {0.f, 0.f, 0.5f, 0.5f}}},
      {FillMethod::Radial360, 0, 1.f, {{0.f, 0.f, 1.f, 1.f}}},
  };
  for (const Case& c : cases) {
    GameObject& canvas = MakeCanvas("Canvas");
    Image& image = Marked("Bar", canvas, 1.f, {100.f, 100.f}, {100.f, 100.f});  // pixels 50..150
    image.SetType(ImageType::Filled);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillAmount(c.amount);
    const auto quads = Draw();
    ASSERT_EQ(quads.size(), c.parts.size()) << c.amount;
    for (size_t i = 0; i < quads.size(); ++i) {
      const auto [fx0, fy0, fx1, fy1] = c.parts[i];
      const float top = kHeight - 150.f;
      EXPECT_FLOAT_EQ(quads[i].x0, 50.f + 100.f * fx0);
      EXPECT_FLOAT_EQ(quads[i].x1, 50.f + 100.f * fx1);
      EXPECT_FLOAT_EQ(quads[i].y0, top + 100.f * fy0);
      EXPECT_FLOAT_EQ(quads[i].y1, top + 100.f * fy1);
      // Texture coordinates shrink with the quad, so a quarter fill shows a quarter of the picture
      // instead of squeezing all of it in.
      EXPECT_FLOAT_EQ(quads[i].u1 - quads[i].u0, fx1 - fx0);
      EXPECT_FLOAT_EQ(quads[i].v0, fy0);
    }
    // A canvas left behind would add its quads to the next case's count.
    Destroy(canvas);
    Frames(1);
  }
}

TEST_F(UiDrawListTest, SpritesComeFromTheContentFolder) {
  const TempFolder content;
  std::filesystem::create_directories(content / "textures");
  const uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 255};  // 2 x 1
  // The last argument is the row stride: 2 pixels of 4 bytes.
  ASSERT_TRUE(stbi_write_png((content / "textures" / "wide.png").c_str(), 2, 1, 4, pixels, 8));
  UiAssets::Install(FontLibrary(), content.Path());

  GameObject& canvas = MakeCanvas("Canvas");
  Image& wide = Marked("Wide", canvas, 0.1f, {100.f, 100.f}, {100.f, 100.f});
  wide.SetSprite("wide");
  wide.SetPreserveAspect(true);
  Marked("Missing", canvas, 0.2f).SetSprite("no such sprite");
  // From the textures folder this path leads back to the file just written, so a null texture
  // means that the name was refused, not that the file was missing.
  Marked("Escaping", canvas, 0.3f).SetSprite("../textures/wide");

  const auto quads = Draw();
  ASSERT_EQ(quads.size(), 3u);
  ASSERT_NE(quads[0].texture, nullptr);
  EXPECT_EQ(quads[0].texture->Width(), 2);
  EXPECT_FLOAT_EQ(quads[0].x1 - quads[0].x0, 100.f);
  EXPECT_FLOAT_EQ(quads[0].y1 - quads[0].y0, 50.f) << "kept 2:1 inside the square";
  EXPECT_EQ(quads[1].texture, nullptr) << "a missing picture draws the colour alone";
  EXPECT_EQ(quads[2].texture, nullptr) << "names stay inside the textures folder";
}

}  // namespace
}  // namespace engine::testing
