#pragma once
// The custom monster's editor window in the menu: a live preview of the mask with the
// player's face picture on it, moved with one finger (or the mouse) and zoomed with two (or the wheel), and
// the picture itself, which the player drops on the window or names in the file field. A
// picture that cannot be used leaves the previous face and says why in a toast; a good one is
// stored at once. The window stands in for the menu while it is open, so the preview shows.
#include <filesystem>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "game/common/CustomSingleton.h"

namespace engine {
class Button;
class Camera;
class Canvas;
class ComponentRegistry;
class GameObject;
class InputField;
class MeshRenderer;
}  // namespace engine

class CustomKrasue : public CustomSingleton<CustomKrasue> {
 public:
  static constexpr float kDragFactor = 2.f * 0.03f;  // shift per pixel and second
  static constexpr float kPinchFactor = -0.2f;       // scale per pixel and second
  static constexpr float kMinScale = 0.2f;
  static constexpr float kMaxScale = 5.f;
  static constexpr float kWheelStep = 0.1f;          // scale per notch of the mouse wheel

  engine::Ref<engine::Camera> customKrasuePreview;
  engine::Ref<engine::MeshRenderer> maskMaterial;  // the preview's mask: its material takes the picture
  engine::Ref<engine::GameObject> window;          // shown while the editor is open
  engine::Ref<engine::Canvas> menuCanvas;          // the menu, hidden while the editor is open
  engine::Ref<engine::InputField> fileField;       // a picture's file name; Return takes it
  engine::Ref<engine::Button> useFileButton;       // takes the file the field names
  engine::Ref<engine::Button> playButton;
  engine::Ref<engine::Button> backButton;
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
  // The file the field names; an empty field only says so.
  void UseNamedFile();
  bool SaveCustomKrasueTextureToFile(const engine::Texture2D& picture);

  void Awake() override;
  void Start() override;
  void Update() override;

  static void Register(engine::ComponentRegistry& registry);

 private:
  void Drag(float deltaTime);
  void Pinch(float deltaTime);
  void Zoom();
  void ClampAndApply();
  void NamedFileEntered(const std::string& name);
  bool IsOpen() const;
  void updateTextureParams();
  static void ShowError(const std::string& message);

  std::optional<engine::Vector2> pictureSize_;  // of the picture on the mask, for its aspect
};
