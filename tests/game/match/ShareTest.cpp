// The win screen's Share, as a desktop shares: the picture goes into the data folder's
// pictures folder and a message says where; and the messages' label that says it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/NullRenderer.h"
#include "engine/storage/SaveFiles.h"
#include "engine/ui/RectTransform.h"
#include "game/common/ToastQueue.h"
#include "game/common/Utils.h"
#include "game/localization/ScriptLocalization.h"
#include "game/match/Share.h"
#include "game/match/ToastLabel.h"
#include "tests/game/match/MatchTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace match_test {
namespace {

namespace fs = std::filesystem;

class ShareTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    // The queue is static, so messages left by an earlier test would turn up in Toasts.
    while (ToastQueue::TakeNext()) {
    }
    // Pictures go into a temporary folder that lives as long as the fixture; TearDown unbinds it
    // before the folder object is destroyed.
    engine::SaveFiles::Bind(data_.Path());
    LoadLevel();
    Rt().AddSubsystem(std::make_unique<engine::NullRenderer>());
    buttons_ = &engine::GameObject::Create("Buttons");
    hiddenAlready_ = &engine::GameObject::Create("HospitalUnlocked");
    // Listed among the objects to hide although it is hidden already, to check that Share brings
    // back only what it hid itself.
    hiddenAlready_->SetActive(false);
    onlyInPicture_ = &engine::GameObject::Create("Watermark");
    onlyInPicture_->SetActive(false);
    panel_ = &engine::GameObject::Create("NormalPanel").AddComponent<engine::RectTransform>();
    panel_->SetSizeDelta({500.f, 140.f});
    share_ = &engine::GameObject::Create("Share").AddComponent<Share>();
    share_->objectsToHide = {buttons_, hiddenAlready_};
    share_->objectsToShow = {onlyInPicture_};
    share_->scorePanel = panel_;
  }
  void TearDown() override {
    engine::SaveFiles::Bind(std::nullopt);
    MatchTest::TearDown();
  }

  // Empties the queue while reading, so each call returns only the messages shown since the last
  // one.
  static std::vector<std::string> Toasts() {
    std::vector<std::string> said;
    while (auto toast = ToastQueue::TakeNext()) said.push_back(*toast);
    return said;
  }
  std::vector<fs::path> Pictures() const {
    std::vector<fs::path> files;
    std::error_code error;
    // With the error code, a pictures folder that does not exist yet gives an empty list and no
    // exception.
    for (const auto& entry : fs::directory_iterator(data_.Path() / Share::kPicturesFolder, error)) files.push_back(entry.path());
    return files;
  }

  engine::testing::TempFolder data_;
  engine::GameObject* buttons_ = nullptr;
  engine::GameObject* hiddenAlready_ = nullptr;
  engine::GameObject* onlyInPicture_ = nullptr;
  engine::RectTransform* panel_ = nullptr;
  Share* share_ = nullptr;
};

TEST_F(ShareTest, ThePictureIsTakenWithoutTheButtonsWrittenToThePicturesFolderAndWhereIsSaid) {
  // The objects are switched during the call itself, and the picture follows within the next two
  // frames. That is why both states are checked before any frame runs.
  share_->ShareResult();
  EXPECT_FALSE(buttons_->ActiveSelf()) << "left out of the picture";
  EXPECT_TRUE(onlyInPicture_->ActiveSelf()) << "only in the picture";
  Frames(2);
  ASSERT_TRUE(share_->Picture());
  EXPECT_TRUE(buttons_->ActiveSelf()) << "back once the picture is taken";
  EXPECT_FALSE(hiddenAlready_->ActiveSelf()) << "what was hidden before stays hidden";
  EXPECT_FALSE(onlyInPicture_->ActiveSelf());
  EXPECT_FLOAT_EQ(panel_->SizeDelta().y, Share::kPanelHeightAfterShot);
  const auto pictures = Pictures();
  // Must hold before pictures[0] is read below.
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].extension(), ".png");
  EXPECT_TRUE(engine::Texture2D::LoadFile(pictures[0])) << "a picture that opens";
  ASSERT_TRUE(share_->SavedAt());
  EXPECT_EQ(*share_->SavedAt(), pictures[0]);
  const std::string savedAt = ScriptLocalization::PictureSaved() + " " + pictures[0].string();
  // The order counts: the request to wait comes first, and the path only once the file is written.
  EXPECT_EQ(Toasts(), (std::vector<std::string>{ScriptLocalization::PleaseWait(), savedAt}));

  share_->ShareResult();  // a second press
  Frames(2);
  EXPECT_EQ(Pictures().size(), 1u) << "one picture a screen";
  // The second press only repeats where the picture is, without another request to wait and
  // without a second file.
  EXPECT_EQ(Toasts(), (std::vector<std::string>{savedAt}));
}

TEST_F(ShareTest, WithoutADataFolderThePictureIsKeptButNotWritten) {
  engine::testing::LogCapture log;
  // Undoes the binding made in SetUp, so there is nowhere to write.
  engine::SaveFiles::Bind(std::nullopt);
  share_->ShareResult();
  Frames(2);
  EXPECT_TRUE(share_->Picture());
  EXPECT_FALSE(share_->SavedAt());
  EXPECT_EQ(log.Count("no data folder"), 1);
  // The buttons must come back even when nothing is saved, or the player would be left on a screen
  // without them.
  EXPECT_TRUE(buttons_->ActiveSelf());
}

TEST_F(ShareTest, MessagesShowOneAfterAnotherForThreeSecondsEach) {
  // The label sits on an object of its own and not in the box, so hiding the box does not switch
  // off the component that has to show it again.
  auto& label = engine::GameObject::Create("Toast").AddComponent<ToastLabel>();
  engine::GameObject& box = engine::GameObject::Create("Box");
  label.box = &box;
  label.text = &box.AddComponent<engine::Text>();
  Frames(1);
  EXPECT_FALSE(box.ActiveSelf()) << "nothing to say";
  Bibloteka::Utils::ShowToast("first");
  // Both messages are queued before a frame runs; the second has to wait and must not replace the
  // first.
  Bibloteka::Utils::ShowToast("second");
  Frames(1);
  EXPECT_TRUE(box.ActiveSelf());
  EXPECT_EQ(label.text->GetText(), "first");
  Seconds(2.9);
  EXPECT_EQ(label.text->GetText(), "first");
  // 2.9 s and 0.2 s together pass the three seconds, so the second message takes over directly
  // from the first.
  Seconds(0.2);
  EXPECT_EQ(label.text->GetText(), "second");
  Seconds(3.1);
  // Its three seconds are over too and the queue is empty, so the box goes away.
  EXPECT_FALSE(box.ActiveSelf());
}

}  // namespace
}  // namespace match_test
