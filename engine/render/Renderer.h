#pragma once
// The rendering service: a subsystem that keeps every enabled camera, mesh renderer and light,
// the global shader state, the render and lightmap settings and the pending screenshots, and
// each frame (after LateUpdate) works out a RenderFrame for its backend to draw. Backends are
// NullRenderer (headless; records what it would draw) and, for a window, OpenGL.
//
// It is a service of the runtime: the window installs its renderer; otherwise the headless
// NullRenderer is made the first time one is needed, so every call works headless.
#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/CameraOverlay.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderProperties.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct GlobalShaderState {
  ShaderProperties values;
  std::set<std::string, std::less<>> keywords;
  int maximumLOD = INT_MAX;
};

class Renderer : public Subsystem {
 public:
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The running engine's.
  static Renderer& Current();
  static std::unique_ptr<Renderer> MakeHeadless(Runtime& runtime);

  void Render() final;

  int ScreenWidth() const { return screenWidth_; }
  int ScreenHeight() const { return screenHeight_; }
  // Sizes below 1 pixel are raised to 1.
  void SetScreenSize(int width, int height);

  // Enabled cameras, renderers and lights, in the order they were enabled.
  const std::vector<Camera*>& Cameras() const { return cameras_; }
  const std::vector<MeshRenderer*>& MeshRenderers() const { return meshRenderers_; }
  const std::vector<Light*>& Lights() const { return lights_; }
  const std::vector<CameraOverlay*>& Overlays() const { return overlays_; }
  void Add(Camera& camera);
  void Remove(Camera& camera);
  void Add(MeshRenderer& renderer);
  void Remove(MeshRenderer& renderer);
  void Add(Light& light);
  void Remove(Light& light);
  void Add(CameraOverlay& overlay);
  void Remove(CameraOverlay& overlay);

  GlobalShaderState& Globals() { return globals_; }
  RenderSettings& Settings() { return settings_; }
  LightmapSettings& Lightmaps() { return lightmaps_; }
  RenderQuality& Quality() { return quality_; }

  // Hands `callback` the screen, `superSize` times its size, after the next frame is drawn;
  // dropped when `requester` is destroyed first.
  void RequestCapture(const Object& requester, std::function<void(Texture2D)> callback, int superSize);

  // What a frame drawn now would show.
  RenderFrame BuildFrame();

 protected:
  Renderer();

  // False for a backend that needs no frame worked out (the headless one unless recording);
  // then DrawNothing stands for Draw, unless a screenshot is waiting.
  virtual bool WantsFrame() const { return true; }
  virtual void DrawNothing() {}
  virtual void Draw(const RenderFrame& frame) = 0;
  // The screen as the last Draw left it, `width` by `height` pixels; nothing when it cannot
  // be read.
  virtual std::optional<Texture2D> ReadScreen(const RenderFrame& frame, int width, int height) = 0;

 private:
  struct Capture {
    std::weak_ptr<const Lifetime> requester;
    std::function<void(Texture2D)> callback;
    int superSize = 1;
  };

  CameraRecord Describe(Camera& camera);
  void DeliverCaptures(const RenderFrame& frame);

  int screenWidth_ = 1920;
  int screenHeight_ = 1080;
  std::vector<Camera*> cameras_;
  std::vector<MeshRenderer*> meshRenderers_;
  std::vector<Light*> lights_;
  std::vector<CameraOverlay*> overlays_;
  GlobalShaderState globals_;
  RenderSettings settings_;
  RenderQuality quality_;
  LightmapSettings lightmaps_;
  std::vector<Capture> captures_;
};

}  // namespace engine
