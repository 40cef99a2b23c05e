#pragma once
// The win screen's Share button, in the desktop's form: the result panel is pictured once (with
// the objects that only the picture shows, without those it leaves out), kept, and written as a
// PNG into the data folder's "pictures" folder; a message says where. Later presses say where
// again.
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

class Share : public engine::Component {
 public:
  static constexpr float kPanelHeightAfterShot = 61.f;  // units of the canvas
  static constexpr const char* kPicturesFolder = "pictures";

  std::vector<engine::Ref<engine::GameObject>> objectsToHide;  // left out of the picture
  std::vector<engine::Ref<engine::GameObject>> objectsToShow;  // only in the picture
  engine::Ref<engine::RectTransform> scorePanel;
  engine::Ref<engine::Button> button;  // its own when the scene sets none

  void Awake() override;

  void ShareResult();

  const std::optional<engine::Texture2D>& Picture() const { return picture_; }
  const std::optional<std::filesystem::path>& SavedAt() const { return savedAt_; }

 private:
  void OnPicture(engine::Texture2D picture);
  void Keep(const engine::Texture2D& picture);

  bool requested_ = false;
  std::vector<engine::Ref<engine::GameObject>> hidden_;  // hidden for the picture, to show again
  std::optional<engine::Texture2D> picture_;
  std::optional<std::filesystem::path> savedAt_;
};
