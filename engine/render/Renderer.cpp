/*
 * Turns the registered scene components into a RenderFrame and passes it to the backend.
 * Components enter and leave through Add and Remove, which keep plain pointers, so each has to be
 * removed before it is destroyed. Render then runs in a fixed order: BuildFrame sorts the cameras
 * and has Describe list what each one sees, Draw shows the result, and DeliverCaptures reads the
 * screen for pending screenshots. When no frame is wanted and no capture waits, DrawNothing
 * replaces all of that.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/Time.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderAssets.h"

namespace engine {

namespace {

// Compares by address, so adding an item twice has no effect. The list keeps registration order,
// which later settles ties between cameras and the order of overlays.
template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <class T>
void RemoveFrom(std::vector<T*>& list, T& item) {
  std::erase(list, &item);
}

// The shader that draws `material` under a replacement, or nothing when the replacement has no
// sub-shader for it.
std::optional<std::string> ShaderFor(const Material& material, const ShaderInfo* replacement, const std::string& tag) {
  if (!replacement) return material.ShaderName();
  // Without a tag there is nothing to match, so the replacement draws every material.
  if (tag.empty()) return replacement->name;
  const std::string value = material.GetTag(tag);
  // Tag() gives "" for a sub-shader that lacks the tag, so an untagged material would match it if
  // this check were gone.
  if (value.empty()) return std::nullopt;
  for (size_t i = 0; i < replacement->subShaders.size(); ++i)
    if (replacement->Tag(i, tag) == value) return replacement->name;
  return std::nullopt;
}

// The range check comes before the shift, since shifting a 32-bit value by 32 or more is
// undefined. A mask of 5 (binary 101) sees layers 0 and 2 but not 1; -1 sees all 32.
bool SeesLayer(int cullingMask, int layer) {
  return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(cullingMask) >> layer) & 1u) != 0;
}

}  // namespace

const DrawRecord* CameraRecord::Find(std::string_view name) const {
  for (const DrawRecord& draw : draws)
    if (draw.objectName == name) return &draw;
  return nullptr;
}

const CameraRecord* RenderFrame::Find(std::string_view cameraObjectName) const {
  for (const CameraRecord& camera : cameras)
    if (camera.objectName == cameraObjectName) return &camera;
  return nullptr;
}

Renderer::Renderer() = default;

Renderer::~Renderer() = default;

Renderer& Renderer::Current() { return Runtime::Current().Service<Renderer>(); }

std::unique_ptr<Renderer> Renderer::MakeHeadless(Runtime& /*runtime*/) { return std::make_unique<NullRenderer>(); }

RenderSettings& RenderSettings::Current() { return Renderer::Current().Settings(); }
LightmapSettings& LightmapSettings::Current() { return Renderer::Current().Lightmaps(); }
RenderQuality& RenderQuality::Current() { return Renderer::Current().Quality(); }

void Renderer::SetScreenSize(int width, int height) {
  screenWidth_ = std::max(1, width);
  screenHeight_ = std::max(1, height);
}

void Renderer::Add(Camera& camera) { AddOnce(cameras_, camera); }
void Renderer::Remove(Camera& camera) { RemoveFrom(cameras_, camera); }
void Renderer::Add(MeshRenderer& renderer) { AddOnce(meshRenderers_, renderer); }
void Renderer::Remove(MeshRenderer& renderer) { RemoveFrom(meshRenderers_, renderer); }
void Renderer::Add(Light& light) { AddOnce(lights_, light); }
void Renderer::Remove(Light& light) { RemoveFrom(lights_, light); }
void Renderer::Add(CameraOverlay& overlay) { AddOnce(overlays_, overlay); }
void Renderer::Remove(CameraOverlay& overlay) { RemoveFrom(overlays_, overlay); }

void Renderer::RequestCapture(const Object& requester, std::function<void(Texture2D)> callback, int superSize) {
  // Keeps a lifetime token instead of the requester itself, so DeliverCaptures can tell whether it
  // still exists.
  captures_.push_back({requester.LifetimeToken(), std::move(callback), std::max(1, superSize)});
}

void Renderer::Render() {
  // Done before the early return, so a released target counts as in use again even in a frame that
  // is not drawn.
  for (Camera* camera : cameras_)
    if (camera->targetTexture) camera->targetTexture->MarkInUse();
  if (!WantsFrame() && captures_.empty()) {
    DrawNothing();
    return;
  }
  const RenderFrame frame = BuildFrame();
  Draw(frame);
  DeliverCaptures(frame);
}

RenderFrame Renderer::BuildFrame() {
  RenderFrame frame;
  frame.frame = Time::FrameCount();
  std::vector<Camera*> order = cameras_;
  // Works on a copy, leaving cameras_ in registration order, which the stable sort keeps for equal
  // depths. Screen cameras at depths 0 and -1 and a texture camera at depth 5 come out as 5, -1,
  // 0.
  std::stable_sort(order.begin(), order.end(), [](const Camera* a, const Camera* b) {
    const bool aTarget = a->targetTexture != nullptr;
    const bool bTarget = b->targetTexture != nullptr;
    return aTarget != bTarget ? aTarget : a->depth < b->depth;
  });
  for (Camera* camera : order) frame.cameras.push_back(Describe(*camera));
  for (Light* light : lights_) {
    const Transform& t = light->GetTransform();
    frame.lights.push_back({light, light->GetGameObject().Name(), light->type, light->color, light->intensity,
                            t.Position(), t.Forward(), light->range, light->spotAngle});
  }
  // Copied by value, so the frame keeps these settings if the game changes them afterwards.
  frame.settings = settings_;
  frame.quality = quality_;
  frame.lightmaps = lightmaps_;
  frame.globals = globals_.values;
  return frame;
}

CameraRecord Renderer::Describe(Camera& camera) {
  // Filled by position, so the values have to follow CameraRecord's member order; the last two are
  // the empty draws and overlays.
  CameraRecord record{&camera,
                      camera.GetGameObject().Name(),
                      camera.depth,
                      camera.rect,
                      camera.PixelRect(),
                      camera.clearFlags,
                      camera.backgroundColor,
                      camera.cullingMask,
                      camera.targetTexture,
                      camera.ReplacementShader(),
                      camera.ReplacementTag(),
                      {},
                      {}};
  // Stays null when no replacement is asked for or its description is missing; ShaderFor then
  // returns each material's own shader.
  const ShaderInfo* replacement = nullptr;
  if (!camera.ReplacementShader().empty()) {
    replacement = RenderAssets::FindShader(camera.ReplacementShader());
    if (!replacement)
      Report(camera).Once().Warning("the replacement shader '{}' has no description, so it draws as usual",
                                    camera.ReplacementShader());
  }
  for (MeshRenderer* renderer : meshRenderers_) {
    const GameObject& object = renderer->GetGameObject();
    if (!SeesLayer(camera.cullingMask, object.Layer())) continue;
    DrawRecord draw{renderer, object.Name(), renderer->mesh, {}, {}};
    // Materials without a matching sub-shader leave no gap: if the second of three is dropped,
    // slot 1 holds the third. Slot numbers count drawn slots only.
    for (const auto& material : renderer->DrawnMaterials())
      if (auto shader = ShaderFor(*material, replacement, camera.ReplacementTag()))
        draw.slots.push_back({material, std::move(*shader)});
    if (draw.slots.empty()) continue;
    renderer->GetPropertyBlock(draw.block);
    record.draws.push_back(std::move(draw));
  }
  for (const CameraOverlay* overlay : overlays_) {
    // An overlay belongs to the camera on the same GameObject.
    if (&overlay->GetGameObject() != &camera.GetGameObject()) continue;
    if (auto color = overlay->OverlayColor()) record.overlays.push_back(*color);
  }
  return record;
}

void Renderer::DeliverCaptures(const RenderFrame& frame) {
  // Taken out of the member first, because a callback that calls RequestCapture would otherwise
  // grow the vector being looped over.
  auto pending = std::move(captures_);
  captures_.clear();  // a callback may ask again: that waits for the next frame
  for (Capture& capture : pending) {
    // Checked right before each callback, so a requester destroyed by an earlier callback is
    // skipped too.
    if (capture.requester.expired()) continue;
    int width = screenWidth_ * capture.superSize;
    int height = screenHeight_ * capture.superSize;
    const int longest = std::max(width, height);
    if (longest > Texture2D::kMaxSize) {
      Report().Warning("a screenshot of {}x{} is larger than pictures may be; it is scaled down", width, height);
      // Both sides scale by the same ratio because `longest` is fixed beforehand. Multiplying
      // first matters in integer maths, as kMaxSize / longest alone would be 0. Were the limit
      // 1000, 2000x500 would become 1000x250.
      width = std::max(1, width * Texture2D::kMaxSize / longest);
      height = std::max(1, height * Texture2D::kMaxSize / longest);
    }
    auto picture = ReadScreen(frame, width, height);
    if (!picture) {
      Report().Warning("the screen could not be read for a screenshot");
      continue;
    }
    capture.callback(std::move(*picture));
  }
}

}  // namespace engine
