/*
 * Finds cameras and converts points between world, viewport and screen. Each conversion is worked
 * out afresh from the transform, the lens fields and PixelRect, so nothing has to be refreshed
 * after a change. The screen versions go through the viewport ones, and rays start from
 * ViewportToWorldPoint. OnEnable and OnDisable keep the renderer's list, which Main and AllCameras
 * search.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {

Camera* Camera::Main() {
  for (Camera* camera : Renderer::Current().Cameras())
    if (camera->CompareTag("MainCamera")) return camera;
  return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> cameras = Renderer::Current().Cameras();
  // Stable, so cameras of equal depth keep the renderer's order; the sort works on a local copy.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

void Camera::SetReplacementShader(std::string shader, std::string tag) {
  replacementShader_ = std::move(shader);
  replacementTag_ = std::move(tag);
}

void Camera::ResetReplacementShader() {
  replacementShader_.clear();
  replacementTag_.clear();
}

CameraRect Camera::PixelRect() const {
  const Renderer& renderer = Renderer::Current();
  const float width = static_cast<float>(targetTexture ? targetTexture->Width() : renderer.ScreenWidth());
  const float height = static_cast<float>(targetTexture ? targetTexture->Height() : renderer.ScreenHeight());
  // The edges are clamped, not the size: x -0.5 with width 1 gives edges 0 and 0.5, so half the
  // target's width is left.
  const float x0 = std::clamp(rect.x, 0.f, 1.f);
  const float y0 = std::clamp(rect.y, 0.f, 1.f);
  const float x1 = std::clamp(rect.x + rect.width, 0.f, 1.f);
  const float y1 = std::clamp(rect.y + rect.height, 0.f, 1.f);
  return {x0 * width, y0 * height, (x1 - x0) * width, (y1 - y0) * height};
}

int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }
int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }

float Camera::Aspect() const {
  const CameraRect pixels = PixelRect();
  // An empty viewport has no shape; 1 avoids a division by zero.
  return pixels.height > 0.f ? pixels.width / pixels.height : 1.f;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  const Transform& t = GetTransform();
  // Scale is left at one, so a scaled parent does not stretch the view.
  return Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::One()).Inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const {
  return Matrix4x4::Perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 view = WorldToCameraMatrix().MultiplyPoint(world);
  const Vector3 ndc = ProjectionMatrix().MultiplyPoint(view);
  // Maps -1..1 to 0..1, and keeps z as metres ahead instead of projected depth.
  return {(ndc.x + 1.f) * 0.5f, (ndc.y + 1.f) * 0.5f, view.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  const CameraRect pixels = PixelRect();
  return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const CameraRect pixels = PixelRect();
  const float width = pixels.width > 0.f ? pixels.width : 1.f;
  const float height = pixels.height > 0.f ? pixels.height : 1.f;
  return {(screen.x - pixels.x) / width, (screen.y - pixels.y) / height, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  // Undoes the projection: at 60 degrees tanHalf is about 0.577, so the top edge 10 m ahead lies
  // 5.77 m above the axis.
  const float tanHalf = std::tan(fieldOfView * kDeg2Rad * 0.5f);
  const Vector3 view{(2.f * viewport.x - 1.f) * viewport.z * tanHalf * Aspect(),
                     (2.f * viewport.y - 1.f) * viewport.z * tanHalf, viewport.z};
  const Transform& t = GetTransform();
  return t.Position() + t.Rotation() * view;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  // This point has to differ from the camera's position, so nearClipPlane must be above 0 to give
  // the ray a direction.
  const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  return {onNear, (onNear - GetTransform().Position()).Normalized()};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::OnEnable() { Renderer::Current().Add(*this); }

void Camera::OnDisable() { Renderer::Current().Remove(*this); }

}  // namespace engine
