#pragma once
// A view of the scene. Enabled cameras draw every frame, in depth order (lower first), into
// their viewport of the screen or of their target texture, seeing the objects whose layer is in
// their culling mask. Conversions follow Math.h: view space is X right, Y up, +Z ahead; screen
// and viewport points have y up from the bottom and z in metres ahead of the camera.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/render/RenderTexture.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// x, y from the bottom left; in 0 to 1 of the target for a viewport, in pixels for PixelRect.
struct CameraRect {
  float x = 0.f;
  float y = 0.f;
  float width = 1.f;
  float height = 1.f;

  bool operator==(const CameraRect&) const = default;
};

class Camera final : public Component {
 public:
  float depth = 0.f;
  float fieldOfView = 60.f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.f;
  CameraRect rect;  // the viewport; parts outside 0 to 1 are cut off
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.192f, 0.302f, 0.475f, 0.f};
  int cullingMask = -1;                          // a bit per layer
  std::shared_ptr<RenderTexture> targetTexture;  // none: the screen

  // The first enabled camera (in the order they were enabled) tagged "MainCamera"; null when none.
  static Camera* Main();
  // Every enabled camera, by depth.
  static std::vector<Camera*> AllCameras();

  // Draws each object with the sub-shader of `shader` whose `tag` matches the tag of the object's
  // own material; objects without a match are not drawn. An empty tag draws everything with it.
  void SetReplacementShader(std::string shader, std::string tag);
  void ResetReplacementShader();
  const std::string& ReplacementShader() const { return replacementShader_; }
  const std::string& ReplacementTag() const { return replacementTag_; }

  // The viewport in pixels of the target.
  CameraRect PixelRect() const;
  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;
  Matrix4x4 WorldToCameraMatrix() const;
  Matrix4x4 ProjectionMatrix() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // From the near plane, away from the camera through the point.
  Ray ViewportPointToRay(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string replacementShader_;
  std::string replacementTag_;
};

}  // namespace engine
