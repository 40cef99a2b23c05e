/*
 * Follows a player's picture from the menu's editor to the face of the monster in a level.
 * UsePicture or a dropped file stores the picture in the save folder and in memory, and touches or
 * the wheel change its shift and scale, which the editor applies to the preview mask and to the
 * shared placing in CustomKrasueSettings. CustomKrasueFace later takes the stored picture up when
 * a level loads. Picture, placing, toasts and save folder are global state, so the fixture resets
 * them around the tests.
 */
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RuntimeTextures.h"
#include "engine/storage/SaveFiles.h"
#include "game/common/GameSession.h"
#include "game/common/ToastQueue.h"
#include "game/monsters/CustomKrasue.h"
#include "game/monsters/CustomKrasueFace.h"
#include "game/monsters/CustomKrasueSettings.h"
#include "tests/game/match/MatchTest.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Vector2;

// A picture with a colour of its own in each corner, so a wrong one shows.
std::filesystem::path WritePicture(const std::filesystem::path& file, int width, int height) {
  // Three bytes per pixel with no padding between rows, which is why the row stride passed below
  // is width * 3.
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  // The cast wraps the product at 256, so byte 37 becomes 259 - 256 = 3. Neighbouring bytes always
  // differ.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 7);
  EXPECT_TRUE(stbi_write_png(file.c_str(), width, height, 3, pixels.data(), width * 3));
  return file;
}

// Read in binary so that the bytes compare exactly. A file that cannot be opened gives an empty
// string, so callers have to check for that.
std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Taking the toasts also empties the queue, so a bare call serves to drop old ones.
std::vector<std::string> Toasts() {
  std::vector<std::string> toasts;
  while (auto toast = ToastQueue::TakeNext()) toasts.push_back(*toast);
  return toasts;
}

class CustomKrasueTest : public match_test::MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    // Saves go to a temporary folder of this test and not to a player's data.
    engine::SaveFiles::Bind(data_.Path());
    engine::RuntimeTextures::Clear();
    CustomKrasueSettings::TextureUVConfig = {};
    // Toasts left by earlier tests would spoil the counts below.
    Toasts();
    script_ = &engine::InstallInput(Rt()).AddSource<engine::ScriptedInput>();
  }
  void TearDown() override {
    engine::RuntimeTextures::Clear();
    // Unbound while the folder still exists: the members are destroyed only after TearDown.
    engine::SaveFiles::Bind(std::nullopt);
    MatchTest::TearDown();
  }

  // The menu's editor window with its preview mask.
  CustomKrasue& OpenEditor() {
    engine::SceneManager::RegisterCodeScene("Editor", [this](engine::Scene& s) {
      engine::GameObject& mask = s.CreateObject("PreviewMask");
      mask.AddComponent<engine::MeshRenderer>();
      editor_ = &s.CreateObject("CustomKrasue").AddComponent<CustomKrasue>();
      editor_->maskMaterial = mask.GetComponent<engine::MeshRenderer>();
    });
    EXPECT_TRUE(Rt().Scenes().LoadNow("Editor"));
    Frames(1);
    return *editor_;
  }

  // A level's Krasue, its face and the mask it wears.
  void LoadKrasue() {
    engine::SceneManager::RegisterCodeScene("Level", [this](engine::Scene& s) {
      engine::GameObject& krasue = s.CreateObject("Enemy_Krasue");
      engine::GameObject& skull = s.CreateObject("Skull");
      skull.AddComponent<engine::MeshRenderer>();
      engine::GameObject& mask = s.CreateObject("CustomMask");
      mask.AddComponent<engine::MeshRenderer>();
      // Hidden at first, so a mask found active was put on by the face component.
      mask.SetActive(false);
      mask_ = &mask;
      auto& face = krasue.AddComponent<CustomKrasueFace>();
      // The fields are filled after the component is added but before the first frame, which runs
      // once the scene is loaded.
      face.mask = mask.GetComponent<engine::MeshRenderer>();
      face.krasueMat = skull.GetComponent<engine::MeshRenderer>();
      face.customMask = &mask;
      face.krasueFaceWithDetails = "krasue_face";
      face.krasueFaceWithoutDetails = "krasue_face_plain";
    });
    // A failed assertion leaves only this helper and not the test, so the caller checks mask_
    // again.
    ASSERT_TRUE(Rt().Scenes().LoadNow("Level"));
    Frames(1);
  }

  // The object has to exist and carry a MeshRenderer: nothing is checked on the way.
  static engine::Material& MaterialOf(const char* object) {
    return engine::GameObject::Find(object)->GetComponent<engine::MeshRenderer>()->GetMaterial();
  }

  engine::testing::TempFolder data_;
  engine::testing::TempFolder pictures_;
  engine::ScriptedInput* script_ = nullptr;
  CustomKrasue* editor_ = nullptr;
  engine::Ref<engine::GameObject> mask_;
};

// The values as the editor applies them: the shifts wrap once, the scale stays within 0.2 to 5,
// and a wide picture is shown with its own aspect.
TEST_F(CustomKrasueTest, ThePictureLiesOnTheMaskAsEdited) {
  const struct {
    const char* what;
    Vector2 size;  // of the picture
    float xTrans, yTrans, xScale;
    UVConfig applied;
  } cases[] = {
      {"as it starts", {64, 64}, 0.f, 0.f, 1.f, {0.f, 0.f, 1.f, 1.f}},
      {"dragged past an edge", {64, 64}, 1.02f, -0.25f, 1.f, {0.02f, 0.75f, 1.f, 1.f}},
      {"pinched out to the limit", {64, 64}, 0.f, 0.f, 0.01f, {0.f, 0.f, 0.2f, 0.2f}},
      {"pinched in to the limit", {64, 64}, 0.f, 0.f, 9.f, {0.f, 0.f, 5.f, 5.f}},
      {"a wide picture", {128, 64}, 0.f, 0.f, 1.5f, {0.f, 0.f, 1.5f, 3.f}},
  };
  for (const auto& c : cases) {
    CustomKrasue& editor = OpenEditor();
    ASSERT_TRUE(editor.UsePicture(WritePicture(pictures_.Path() / "face.png", static_cast<int>(c.size.x),
                                               static_cast<int>(c.size.y))));
    // The shifts are set directly and put in range by the next frame: 1.02 - 1 = 0.02 and -0.25 +
    // 1 = 0.75.
    editor.xTrans = c.xTrans;
    editor.yTrans = c.yTrans;
    // Sets the y scale too, by the picture's aspect: 128 x 64 is 2 to 1, so an x scale of 1.5
    // gives 3 for y.
    editor.SetXScale(c.xScale);
    Frames(1);
    const UVConfig& uv = CustomKrasueSettings::TextureUVConfig;
    EXPECT_NEAR(uv.xTrans, c.applied.xTrans, 1e-4f) << c.what;
    EXPECT_NEAR(uv.yTrans, c.applied.yTrans, 1e-4f) << c.what;
    EXPECT_NEAR(uv.xScale, c.applied.xScale, 1e-4f) << c.what;
    EXPECT_NEAR(uv.yScale, c.applied.yScale, 1e-4f) << c.what;
    const engine::Material& mask = MaterialOf("PreviewMask");
    // This offset keeps the middle of the mask in place while zooming: at 0.5 the texture
    // coordinate is 0.5 * scale + offset = shift + 0.5, whatever the scale. With no shift, a scale
    // of 0.2 gives an offset of 0.4 and a scale of 5 gives -2.
    EXPECT_NEAR(mask.MainTextureOffset().x, c.applied.xTrans - c.applied.xScale / 2 + 0.5f, 1e-4f) << c.what;
    EXPECT_NEAR(mask.MainTextureScale().y, c.applied.yScale, 1e-4f) << c.what;
  }
}

// One finger moves the picture against its motion; two spreading fingers shrink the scale.
TEST_F(CustomKrasueTest, FingersMoveAndZoomThePicture) {
  CustomKrasue& editor = OpenEditor();
  // Starts in the middle, so the drag cannot reach an edge and wrap.
  editor.SetXTrans(0.5f);
  script_->BeginTouch(1, {100, 100});
  // The whole 60 pixels are covered in one frame, so a single step of the drag gives the expected
  // shift.
  script_->MoveTouch(1, {160, 100}, engine::AtFrame{engine::Time::FrameCount() + 2});
  script_->EndTouch(1, engine::AtFrame{engine::Time::FrameCount() + 3});
  Frames(4);
  EXPECT_NEAR(editor.xTrans, 0.5f - 60.f * kStep * CustomKrasue::kDragFactor, 1e-4f);
  // The finger moved level, so the other axis must not change.
  EXPECT_NEAR(editor.yTrans, 0.f, 1e-4f);

  const float before = editor.xScale;
  const int now = engine::Time::FrameCount();
  script_->BeginTouch(1, {400, 300}, engine::AtFrame{now + 1});
  script_->BeginTouch(2, {500, 300}, engine::AtFrame{now + 1});
  // The fingers part from 100 to 200 pixels within one frame. The scale tells how often the
  // picture repeats across the mask, so a smaller one shows it larger.
  script_->MoveTouch(1, {350, 300}, engine::AtFrame{now + 2});
  script_->MoveTouch(2, {550, 300}, engine::AtFrame{now + 2});
  Frames(3);
  EXPECT_LT(editor.xScale, before) << "spreading the fingers grows the picture";
  EXPECT_FLOAT_EQ(editor.yScale, editor.xScale);
}

// The wheel is the desktop's pinch: a notch away grows the picture by one step, within the limits.
TEST_F(CustomKrasueTest, TheWheelZoomsThePicture) {
  CustomKrasue& editor = OpenEditor();
  // A notch is worth 0.1: one gives 1 - 0.1 = 0.9 and minus two give 1.2. Twenty would give -1 and
  // minus sixty 7, which the limits hold at 0.2 and 5.
  const struct {
    float notches;
    float scale;
  } cases[] = {{1.f, 0.9f}, {-2.f, 1.2f}, {20.f, CustomKrasue::kMinScale}, {-60.f, CustomKrasue::kMaxScale}, {0.f, 1.f}};
  for (const auto& c : cases) {
    // Back to 1 for each case, or the notches would add up from one case to the next.
    editor.SetXScale(1.f);
    script_->ScrollWheel({0.f, c.notches});
    Frames(1);
    EXPECT_NEAR(editor.xScale, c.scale, 1e-4f) << c.notches << " notches";
    EXPECT_FLOAT_EQ(editor.yScale, editor.xScale) << c.notches << " notches";
  }
}

// Pictures the game cannot take are refused with the toast, and the face saved before stays.
TEST_F(CustomKrasueTest, APictureThatCannotBeUsedLeavesThePreviousFace) {
  CustomKrasue& editor = OpenEditor();
  ASSERT_TRUE(editor.UsePicture(WritePicture(pictures_.Path() / "good.png", 32, 32)));
  const std::string saved = Contents(CustomKrasueSettings::Path());
  // Without this check a picture that was never saved would compare equal to itself in the loop
  // below.
  ASSERT_FALSE(saved.empty());
  // Empties the queue, so each refusal below has to bring exactly one toast of its own.
  Toasts();

  const std::filesystem::path damaged = pictures_.Path() / "damaged.png";
  {
    std::string bytes = Contents(pictures_.Path() / "good.png");
    // Half the file keeps a valid PNG beginning, so looking at the first bytes is not enough to
    // refuse it.
    bytes.resize(bytes.size() / 2);
    std::ofstream(damaged, std::ios::binary) << bytes;
  }
  const std::filesystem::path text = pictures_.Path() / "notes.png";
  std::ofstream(text) << "not a picture at all";
  const std::filesystem::path heavy = pictures_.Path() / "heavy.png";
  std::filesystem::copy_file(pictures_.Path() / "good.png", heavy);
  // One byte over the limit, on a file that begins with a good picture, so the size is the sole
  // ground for refusal.
  std::filesystem::resize_file(heavy, CustomKrasueSettings::kMaxPictureBytes + 1);
  const struct {
    std::filesystem::path file;
    const char* says;
  } cases[] = {
      {damaged, "is not a PNG or JPEG picture"},
      {text, "is not a PNG or JPEG picture"},
      {WritePicture(pictures_.Path() / "wide.png", 4097, 2), "is not a PNG or JPEG picture of at most 4096 x 4096"},
      {heavy, "larger than 16 MB"},
      {pictures_.Path() / "missing.png", "cannot read missing.png"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(editor.UsePicture(c.file)) << c.file;
    const auto toasts = Toasts();
    ASSERT_EQ(toasts.size(), 1u) << c.file;
    EXPECT_TRUE(toasts[0].starts_with("Error: ")) << toasts[0];
    EXPECT_NE(toasts[0].find(c.says), std::string::npos) << toasts[0];
    EXPECT_TRUE(toasts[0].ends_with("(code: 16)")) << toasts[0];
    // The earlier face has to survive in both places: the saved file byte for byte, and the
    // texture in memory, known by its width of 32.
    EXPECT_EQ(Contents(CustomKrasueSettings::Path()), saved) << c.file;
    ASSERT_TRUE(engine::RuntimeTextures::Find(CustomKrasueSettings::kTextureName));
    EXPECT_EQ(engine::RuntimeTextures::Find(CustomKrasueSettings::kTextureName)->Width(), 32);
  }
  // One event for each refusal. The good picture used at the start adds none.
  EXPECT_EQ(Analytics("CustomKrasueResult").size(), std::size(cases));
}

// A picture dropped on the editor is stored; after a restart on the same data folder the
// Krasue of a custom match wears it, and the Krasue of any other match keeps its own face.
TEST_F(CustomKrasueTest, ADroppedPictureIsWornAfterARestart) {
  OpenEditor();
  // The drop comes through the input system, unlike the direct UsePicture calls of the other
  // tests, and gets two frames to be taken up.
  script_->DropFile(WritePicture(pictures_.Path() / "me.png", 48, 24).string());
  Frames(2);
  ASSERT_TRUE(std::filesystem::exists(CustomKrasueSettings::Path()));
  EXPECT_TRUE(Toasts().empty());

  const struct {
    Enemy enemy;
    bool wears;
  } cases[] = {{Enemy::Custom, true}, {Enemy::Krasue, false}};
  for (const auto& c : cases) {
    // What a new run starts with: no picture in memory, no placing of it.
    engine::RuntimeTextures::Clear();
    // With memory cleared, the picture can come only from the save folder, which both cases share.
    CustomKrasueSettings::TextureUVConfig = {};
    // Set before the level loads, since the face goes by the enemy of the match.
    GameSession::enemy = c.enemy;
    LoadKrasue();
    ASSERT_TRUE(mask_);
    EXPECT_EQ(mask_->ActiveSelf(), c.wears) << EnumName(c.enemy);
    // Under the mask the skull takes the face without details.
    EXPECT_EQ(MaterialOf("Skull").MainTexture(), c.wears ? "krasue_face_plain" : "krasue_face");
    const auto worn = engine::RuntimeTextures::Find(CustomKrasueSettings::kTextureName);
    // In any other match the stored picture is not even loaded.
    EXPECT_EQ(worn != nullptr, c.wears) << EnumName(c.enemy);
    // Nothing is worn, so there is no picture to measure.
    if (!c.wears) continue;
    EXPECT_EQ(worn->Width(), 48);
    EXPECT_EQ(worn->Height(), 24);
    const engine::Material& mask = mask_->GetComponent<engine::MeshRenderer>()->GetMaterial();
    // The mask refers to the picture by its name among the runtime textures, so it must be
    // registered there under that same name.
    EXPECT_EQ(mask.MainTexture(), CustomKrasueSettings::kTextureName);
    EXPECT_EQ(mask.MainTextureScale().x, 1.f) << "the picture lies once across the mask";
  }
}

}  // namespace
