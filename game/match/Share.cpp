/*
 * Takes one picture of the result and writes it as a PNG. ShareResult swaps the listed objects and
 * asks for a capture, whose callback, OnPicture, undoes the swap, sets the panel's new height and
 * passes the picture to Keep. Once a write has succeeded, savedAt_ is set and turns later presses
 * into a repeat of the message.
 */
#include "game/match/Share.h"

#include <ctime>

#include <fmt/format.h>

#include "engine/core/Report.h"
#include "engine/render/PngFile.h"
#include "engine/render/ScreenCapture.h"
#include "engine/storage/SaveFiles.h"
#include "game/common/Utils.h"
#include "game/localization/ScriptLocalization.h"

namespace {

std::string PictureName() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, so 130 and 0 print as 203001.
  return fmt::format("result-{:04}{:02}{:02}-{:02}{:02}{:02}.png", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                     local.tm_hour, local.tm_min, local.tm_sec);
}

void SetShown(const std::vector<engine::Ref<engine::GameObject>>& objects, bool shown) {
  for (const auto& object : objects)
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void Share::Awake() {
  if (!button) button = GetGameObject().GetComponent<engine::Button>();
  if (engine::Button* own = button.Get()) own->onClick.AddListener(engine::Delegate<void()>::Bind<&Share::ShareResult>(this));
}

void Share::ShareResult() {
  if (savedAt_) {
    Bibloteka::Utils::ShowToast(ScriptLocalization::PictureSaved() + " " + savedAt_->string());
    return;
  }
  // The flag is never cleared: a second request during the capture would rebuild hidden_ when its
  // objects are already off, and they would not come back.
  if (requested_) return;
  requested_ = true;
  Bibloteka::Utils::ShowToast(ScriptLocalization::PleaseWait());
  hidden_.clear();
  // Objects that are inactive already are not remembered, so OnPicture does not switch them on.
  for (const auto& object : objectsToHide)
    if (engine::GameObject* o = object.Get(); o && o->ActiveSelf()) hidden_.push_back(o);
  SetShown(hidden_, false);
  SetShown(objectsToShow, true);
  engine::ScreenCapture::CaptureAsTexture(*this, [this](engine::Texture2D picture) { OnPicture(std::move(picture)); });
}

void Share::OnPicture(engine::Texture2D picture) {
  SetShown(hidden_, true);
  SetShown(objectsToShow, false);
  if (engine::RectTransform* panel = scorePanel.Get())
    panel->SetSizeDelta({panel->SizeDelta().x, kPanelHeightAfterShot});
  Keep(picture);
  // Moved only after Keep has read it; the picture is kept in memory even when no file was
  // written.
  picture_ = std::move(picture);
}

// Where a desktop shares from: a file the player can find and send.
void Share::Keep(const engine::Texture2D& picture) {
  const auto& data = engine::SaveFiles::Folder();
  if (!data) {
    engine::Report(*this).Warning("no data folder to keep the picture in; it is not written");
    return;
  }
  std::error_code error;
  const std::filesystem::path folder = *data / kPicturesFolder;
  std::filesystem::create_directories(folder, error);
  const std::filesystem::path file = folder / PictureName();
  // A failure to create the folder lands in the error code instead of throwing, and then no write
  // is tried.
  if (error || !engine::WritePng(file, picture)) {
    engine::Report(*this).Warning("the picture could not be written to {}", file.string());
    return;
  }
  savedAt_ = file;
  Bibloteka::Utils::ShowToast(ScriptLocalization::PictureSaved() + " " + file.string());
}
