/*
 * Lets the player place a face picture on the preview mask and carries the result into the match.
 * Dropped files and named files meet in UsePicture, which reads, stores and then shows the
 * picture. Gestures only change the raw shift and scale fields; ClampAndApply brings those into
 * range, and updateTextureParams copies them to the shared CustomKrasueSettings::TextureUVConfig
 * and to the preview's material. Play leaves for the loading scene with the placing held in that
 * shared configuration.
 */
#include "game/monsters/CustomKrasue.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RuntimeTextures.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "game/common/GameSession.h"
#include "game/common/Utils.h"
#include "game/economy/CustomEvents.h"
#include "game/frontend/ChooseLevelManager.h"
#include "game/monsters/CustomKrasueSettings.h"

namespace {
constexpr int kMouseFinger = -1;
}  // namespace

void CustomKrasue::Register(engine::ComponentRegistry& registry) {
  registry.Register<CustomKrasue>("CustomKrasue")
      .Field("customKrasuePreview", &CustomKrasue::customKrasuePreview)
      .Field("maskMaterial", &CustomKrasue::maskMaterial)
      .Field("window", &CustomKrasue::window)
      .Field("menuCanvas", &CustomKrasue::menuCanvas)
      .Field("fileField", &CustomKrasue::fileField)
      .Field("useFileButton", &CustomKrasue::useFileButton)
      .Field("playButton", &CustomKrasue::playButton)
      .Field("backButton", &CustomKrasue::backButton);
}

void CustomKrasue::Awake() {
  engine::ListenToClicks(useFileButton, engine::Delegate<void()>::Bind<&CustomKrasue::UseNamedFile>(this));
  engine::ListenToClicks(playButton, engine::Delegate<void()>::Bind<&CustomKrasue::Play>(this));
  engine::ListenToClicks(backButton, engine::Delegate<void()>::Bind<&CustomKrasue::CloseWindow>(this));
  if (ChooseLevelManager* choice = ChooseLevelManager::Existing())
    choice->onPlayCustomMonster.AddListener(engine::Delegate<void()>::Bind<&CustomKrasue::ShowCustomKrasue>(this));
  if (engine::InputField* field = fileField.Get())
    field->onEndEdit.AddListener(
        engine::Delegate<void(const std::string&)>::Bind<&CustomKrasue::NamedFileEntered>(this));
}

void CustomKrasue::Start() {
  if (auto picture = CustomKrasueSettings::LoadMask()) {
    // The size is read before the picture is moved into the runtime textures; it is needed later
    // for the aspect.
    pictureSize_ = engine::Vector2{static_cast<float>(picture->Width()), static_cast<float>(picture->Height())};
    engine::RuntimeTextures::Set(CustomKrasueSettings::kTextureName, std::move(*picture));
    if (maskMaterial) maskMaterial->GetMaterial().SetMainTexture(CustomKrasueSettings::kTextureName);
  }
  // Runs with or without a stored picture, so the shared configuration and the material agree with
  // this window's fields from the start.
  updateTextureParams();
}

void CustomKrasue::ShowCustomKrasue() {
  if (customKrasuePreview) customKrasuePreview->SetEnabled(true);
  if (menuCanvas) menuCanvas->SetEnabled(false);
  (window ? *window.Get() : GetGameObject()).SetActive(true);
  engine::EventLog::Write("custom monster", {{"event", "editor open"}});
}

void CustomKrasue::CloseWindow() {
  if (customKrasuePreview) customKrasuePreview->SetEnabled(false);
  if (menuCanvas) menuCanvas->SetEnabled(true);
  (window ? *window.Get() : GetGameObject()).SetActive(false);
}

// Without a separate window, this component's own object is what opens and closes, so a running
// Update already means that the editor is open.
bool CustomKrasue::IsOpen() const { return window ? window->ActiveInHierarchy() : true; }

void CustomKrasue::Play() {
  // The configuration is static, so the placing outlives the change of scene below.
  const UVConfig& placed = CustomKrasueSettings::TextureUVConfig;
  engine::EventLog::Write("custom monster", {{"event", "play"},
                                             {"offset", {placed.GetOffset().x, placed.GetOffset().y}},
                                             {"scale", {placed.GetScale().x, placed.GetScale().y}}});
  // As the level choice's own play: a match left for the menu must not send this one back.
  GameSession::quitFlag = false;
  engine::SceneManager::LoadScene("Loading");
}

// The four setters apply the raw value at once. While the window is open, the next Update brings
// it into range and derives yScale from xScale again.
void CustomKrasue::SetXScale(float value) {
  xScale = value;
  updateTextureParams();
}
void CustomKrasue::SetXTrans(float value) {
  xTrans = value;
  updateTextureParams();
}
void CustomKrasue::SetYScale(float value) {
  yScale = value;
  updateTextureParams();
}
void CustomKrasue::SetYTrans(float value) {
  yTrans = value;
  updateTextureParams();
}

void CustomKrasue::Update() {
  if (!IsOpen()) return;
  // Several files dropped together are tried in order, so the last usable one stays. The gestures
  // come next and ClampAndApply last, which lets the gesture methods write values outside the
  // range.
  for (const std::string& file : engine::Input::DroppedFiles()) UsePicture(file);
  const float dt = engine::Time::DeltaTime();
  Drag(dt);
  Pinch(dt);
  Zoom();
  ClampAndApply();
}

// One finger, or the mouse with its left button, moves the picture on the mask.
void CustomKrasue::Drag(float deltaTime) {
  std::optional<engine::Touch> one;
  if (engine::Input::TouchCount() == 1) {
    one = engine::Input::GetTouch(0);
  } else if (engine::Input::TouchCount() == 0 && (engine::Input::GetMouseButton(0) || engine::Input::GetMouseButtonUp(0))) {
    // The mouse is turned into a touch so that one code path serves both. The press is tested
    // first, so a press and release within the same frame counts as Began. The release is let in
    // above because the button no longer reads as held by then.
    one = engine::Touch{.fingerId = kMouseFinger,
                        .position = engine::Input::MousePosition(),
                        .phase = engine::Input::GetMouseButtonDown(0) ? engine::TouchPhase::Began
                                 : engine::Input::GetMouseButtonUp(0) ? engine::TouchPhase::Ended
                                                                      : engine::TouchPhase::Moved};
  }
  if (!one) return;
  // A new drag only records its position; without this the first move would be measured from where
  // the previous drag ended.
  if (one->phase == engine::TouchPhase::Began || one->phase == engine::TouchPhase::Ended) {
    lastTouch = one->position;
  } else if (one->phase == engine::TouchPhase::Moved) {
    // Lowering the texture offset moves the picture along with the finger. A move of 50 pixels
    // right in a frame of 0.02 seconds lowers xTrans by 50 * 0.02 * 0.06 = 0.06.
    xTrans -= (one->position.x - lastTouch.x) * deltaTime * kDragFactor;
    yTrans -= (one->position.y - lastTouch.y) * deltaTime * kDragFactor;
    lastTouch = one->position;
  }
}

// Two fingers spreading make the scale smaller, so the picture grows on the mask.
void CustomKrasue::Pinch(float deltaTime) {
  if (engine::Input::TouchCount() != 2) return;
  const engine::Touch a = engine::Input::GetTouch(0);
  const engine::Touch b = engine::Input::GetTouch(1);
  // A frame in which either finger rests or has just landed is left out.
  if (a.phase != engine::TouchPhase::Moved || b.phase != engine::TouchPhase::Moved) return;
  const float now = engine::Vector2::Distance(a.position, b.position);
  // The earlier distance is rebuilt from each finger's movement in this frame, so no state is kept
  // between frames. Spreading from 200 to 220 pixels in 0.02 seconds changes the scale by 20 *
  // 0.02 * -0.2 = -0.08.
  const float before = engine::Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
  xScale += (now - before) * deltaTime * kPinchFactor;
  yScale = xScale;
}

// The desktop's pinch: rolling the wheel away grows the picture on the mask, as spreading the
// fingers does.
void CustomKrasue::Zoom() {
  const float notches = engine::Input::MouseScrollDelta().y;
  if (notches == 0.f) return;
  // One notch away from the user takes the scale from 1 to 0.9. Setting yScale equal to xScale is
  // provisional, as ClampAndApply works the aspect in afterwards.
  xScale -= notches * kWheelStep;
  yScale = xScale;
}

void CustomKrasue::ClampAndApply() {
  // The shifts wrap round instead of stopping at an edge: 1.06 becomes 0.06 and -0.06 becomes
  // 0.94. Each call moves a value by one unit at most, so one further out needs several calls.
  if (xTrans > 1.f) xTrans -= 1.f;
  if (xTrans < 0.f) xTrans += 1.f;
  if (yTrans > 1.f) yTrans -= 1.f;
  if (yTrans < 0.f) yTrans += 1.f;
  // The aspect keeps the face undistorted: a picture of 800 by 400 gives 2, so an xScale of 0.5
  // goes with a yScale of 1. Without a picture, or with one of no height, it is 1.
  const float aspect = pictureSize_ && pictureSize_->y > 0.f ? pictureSize_->x / pictureSize_->y : 1.f;
  // Only xScale is held to the limits, and this must happen before yScale is derived from it.
  // yScale can therefore lie outside them, for example 10 for an xScale of 5 and an aspect of 2.
  xScale = std::clamp(xScale, kMinScale, kMaxScale);
  yScale = aspect * xScale;
  updateTextureParams();
}

void CustomKrasue::updateTextureParams() {
  // The shared configuration is written even when there is no preview mask to show it on.
  CustomKrasueSettings::TextureUVConfig.Set(xTrans, yTrans, xScale, yScale);
  if (!maskMaterial) return;
  engine::Material& material = maskMaterial->GetMaterial();
  material.SetMainTextureOffset(CustomKrasueSettings::TextureUVConfig.GetOffset());
  material.SetMainTextureScale(CustomKrasueSettings::TextureUVConfig.GetScale());
}

bool CustomKrasue::UsePicture(const std::filesystem::path& file) {
  std::string error;
  auto picture = CustomKrasueSettings::ReadPicture(file, error);
  if (!picture) {
    ShowError(error);
    return false;
  }
  // Storing comes before showing, so a failed save leaves the previous picture on the mask. The
  // failure has already been reported by the called method.
  if (!SaveCustomKrasueTextureToFile(*picture)) return false;
  pictureSize_ = engine::Vector2{static_cast<float>(picture->Width()), static_cast<float>(picture->Height())};
  engine::RuntimeTextures::Set(CustomKrasueSettings::kTextureName, std::move(*picture));
  if (maskMaterial) maskMaterial->GetMaterial().SetMainTexture(CustomKrasueSettings::kTextureName);
  // The new picture may have another aspect, so yScale has to be worked out afresh.
  ClampAndApply();
  engine::EventLog::Write("custom monster", {{"event", "face picture"}, {"file", file.filename().string()}});
  return true;
}

void CustomKrasue::UseNamedFile() {
  if (ChooseLevelManager* choice = ChooseLevelManager::Existing())
    choice->onPlayCustomMonster.AddListener(engine::Delegate<void()>::Bind<&CustomKrasue::ShowCustomKrasue>(this));
  // The button takes the same path as finishing the edit in the field.
  if (engine::InputField* field = fileField.Get()) NamedFileEntered(field->GetText());
}

void CustomKrasue::NamedFileEntered(const std::string& name) {
  if (name.empty()) {
    ShowError("no file named");
    return;
  }
  // The result can be ignored here because UsePicture reports its own failures.
  UsePicture(name);
}

bool CustomKrasue::SaveCustomKrasueTextureToFile(const engine::Texture2D& picture) {
  // A returned value means failure and holds the message; an empty one means that the picture was
  // stored.
  if (auto failure = CustomKrasueSettings::SaveMask(picture)) {
    ShowError(*failure);
    return false;
  }
  return true;
}

void CustomKrasue::ShowError(const std::string& message) {
  // Callers come here before they have replaced the picture on the mask, which is what makes the
  // logged statement about the previous face true.
  engine::EventLog::Error("the face picture was refused", {{"fault", message}, {"done", "the previous face stays"}});
  Bibloteka::Utils::ShowToast("Error: " + message + "(code: 16)");
  CustomEvents::SendEvent("CustomKrasueResult", "Type", "Error 16");
}
