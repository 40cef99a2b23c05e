#pragma once
// Quads in screen pixels, blended over what is drawn: the interface's draw list and the
// full-screen overlays of cameras. Quads that share a texture and a clip go in one draw call.
#include <epoxy/gl.h>

#include <span>
#include <vector>

#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTextures.h"
#include "engine/ui/UiDrawList.h"

namespace engine::gl {

class GlScreenPass {
 public:
  explicit GlScreenPass(GlProgram program);
  GlScreenPass(const GlScreenPass&) = delete;
  GlScreenPass& operator=(const GlScreenPass&) = delete;
  ~GlScreenPass();

  // Into the current framebuffer, whose viewport is `width` by `height` pixels at (x, y) from
  // its bottom left.
  void Draw(std::span<const UiDrawQuad> quads, int x, int y, int width, int height, GlTextures& textures);

 private:
  void Flush(size_t firstVertex, size_t vertexCount, const UiDrawQuad& style, int x, int y, int height,
             GlTextures& textures);

  GlProgram program_;
  GLuint vao_ = 0;
  GLuint buffer_ = 0;
  std::vector<float> vertices_;
};

}  // namespace engine::gl
