#pragma once
// The custom monster's editor window in the menu: a live preview of the mask with the
// player's face picture on it, moved with one finger (or the mouse) and zoomed with two, and
// the picture itself, which the player drops on the window. A picture that cannot be used
// leaves the previous face and says why in a toast; a good one is stored at once.
#include <filesystem>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "game/common/CustomSingleton.h"

namespace engine {
class Camera;
class ComponentRegistry;
class MeshRenderer;
}  // namespace engine

class CustomKrasue : public CustomSingleton<CustomKrasue> {
 public:
  static constexpr float kDragFactor = 2.f * 0.03f;  // shift per pixel and second
  static constexpr float kPinchFactor = -0.2f;       // scale per pixel and second
  static constexpr float kMinScale = 0.2f;
  static constexpr float kMaxScale = 5.f;

  engine::Ref<engine::Camera> customKrasuePreview;
  engine::Ref<engine::MeshRenderer> maskMaterial;  // the preview's mask: its material takes the picture
  engine::Vector2 lastTouch;
  float xScale = 1.f;
  float yScale = 1.f;
  float xTrans = 0.f;
  float yTrans = 0.f;

  void ShowCustomKrasue();
  void CloseWindow();
  void Play();
  void SetXScale(float value);
  void SetXTrans(float value);
  void SetYScale(float value);
  void SetYTrans(float value);
  // The gallery button: pictures come by being dropped on the window instead.
  void ChooseFromGallery() {}
  // A picture the player dropped or named: shown on the mask and stored, or refused with a
  // toast, the previous face staying. True when it was taken.
  bool UsePicture(const std::filesystem::path& file);
  bool SaveCustomKrasueTextureToFile(const engine::Texture2D& picture);

  void Start() override;
  void Update() override;

  static void Register(engine::ComponentRegistry& registry);

 private:
  void Drag(float deltaTime);
  void Pinch(float deltaTime);
  void ClampAndApply();
  void updateTextureParams();
  static void ShowError(const std::string& message);

  std::optional<engine::Vector2> pictureSize_;  // of the picture on the mask, for its aspect
};
