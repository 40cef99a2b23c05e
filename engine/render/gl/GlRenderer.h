#pragma once
// The renderer of a window: draws each frame with OpenGL 3.3 core (or ES 3.0) into the window's
// framebuffer, then the interface over all cameras. Make it while the window's GL context is
// current; it only draws, the window shows (swaps) the picture.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/UiDrawList.h"

namespace engine::gl {

struct GlDevice;

struct GlRendererOptions {
  std::vector<std::filesystem::path> textureFolders;  // where materials' textures are looked up, in order
  // The interface drawn over every camera, for a screen of that size; none draws none.
  std::function<std::vector<UiDrawQuad>(int width, int height)> interface;
  bool gles = false;  // the context is OpenGL ES 3.0
};

class GlRenderer final : public Renderer {
 public:
  // Nothing, after logging why, when the shaders do not build on this device.
  static std::unique_ptr<GlRenderer> Create(GlRendererOptions options);
  ~GlRenderer() override;

  // The picture the last frame drew, rows from the top; nothing before the first frame.
  std::optional<Texture2D> ReadPicture();

 protected:
  void Draw(const RenderFrame& frame) override;
  std::optional<Texture2D> ReadScreen(const RenderFrame& frame, int width, int height) override;

 private:
  GlRenderer(std::unique_ptr<GlDevice> device, GlRendererOptions options);

  std::unique_ptr<GlDevice> device_;
  GlRendererOptions options_;
  bool drawn_ = false;
};

}  // namespace engine::gl
