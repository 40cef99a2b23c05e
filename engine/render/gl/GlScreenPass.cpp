/*
 * Draws a list of quads in three steps: Draw writes them all as triangles into one streamed vertex
 * buffer, finds runs of neighbours with the same texture and clip, and has Flush issue one call
 * per run. The order of the list is kept, so later quads cover earlier ones. Draw sets the
 * program, viewport and blending that Flush depends on, and Flush changes only the scissor and the
 * texture.
 */
#include "engine/render/gl/GlScreenPass.h"

#include <cmath>

namespace engine::gl {

namespace {

// Append, the attribute offsets in the constructor and the inputs of kScreenVertex all follow this
// layout and must change together.
constexpr int kFloatsPerVertex = 8;  // x, y, u, v, r, g, b, a

// The clip corners count only when both quads are clipped; leftover values in unclipped quads do
// not split a run.
bool SameBatch(const UiDrawQuad& a, const UiDrawQuad& b) {
  if (a.texture != b.texture || a.textureVersion != b.textureVersion || a.clipped != b.clipped) return false;
  return !a.clipped ||
         (a.clipX0 == b.clipX0 && a.clipY0 == b.clipY0 && a.clipX1 == b.clipX1 && a.clipY1 == b.clipY1);
}

void Append(std::vector<float>& out, const UiDrawQuad& q) {
  // Two triangles that share the diagonal from (x0, y0) to (x1, y1). Six corners a quad is what
  // the factor 6 in Draw rests on.
  const float corners[6][4] = {{q.x0, q.y0, q.u0, q.v0}, {q.x1, q.y0, q.u1, q.v0}, {q.x1, q.y1, q.u1, q.v1},
                               {q.x0, q.y0, q.u0, q.v0}, {q.x1, q.y1, q.u1, q.v1}, {q.x0, q.y1, q.u0, q.v1}};
  for (const auto& c : corners)
    out.insert(out.end(), {c[0], c[1], c[2], c[3], q.color.r, q.color.g, q.color.b, q.color.a});
}

}  // namespace

GlScreenPass::GlScreenPass(GlProgram program) : program_(std::move(program)) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vao_);
  // The buffer must be bound before the pointers are set, since each glVertexAttribPointer call
  // records the buffer bound at that time. The stride is 32 bytes, with the position at 0, the
  // texture coordinates at 8 and the colour at 16.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const GLsizei stride = kFloatsPerVertex * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
  glBindVertexArray(0);
}

// The GL context must still be current here.
GlScreenPass::~GlScreenPass() {
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vao_);
}

void GlScreenPass::Draw(std::span<const UiDrawQuad> quads, int x, int y, int width, int height, GlTextures& textures) {
  if (quads.empty()) return;
  vertices_.clear();
  for (const UiDrawQuad& quad : quads) Append(vertices_, quad);
  glBindVertexArray(vao_);
  // A vertex array does not restore this binding, and glBufferData writes to whichever buffer is
  // bound.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
               GL_STREAM_DRAW);
  program_.Use();
  program_.Set("u_screen", Vector2{static_cast<float>(width), static_cast<float>(height)});
  program_.Set("u_texture", 0);
  glViewport(x, y, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has factors of its own so that it adds up as coverage: 0.5 over an opaque pixel gives
  // 0.5 + 0.5 = 1, where the colour's factors would leave 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  size_t first = 0;
  // Runs one step past the end so that the last run is flushed too. For quads A, A, B it flushes
  // vertices 0 to 11 at i = 2 and 12 to 17 at i = 3.
  for (size_t i = 1; i <= quads.size(); ++i) {
    if (i < quads.size() && SameBatch(quads[first], quads[i])) continue;
    Flush(first * 6, (i - first) * 6, quads[first], x, y, height, textures);
    first = i;
  }
  // A scissor left on would also limit later draws and clears.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

void GlScreenPass::Flush(size_t firstVertex, size_t vertexCount, const UiDrawQuad& style, int x, int y, int height,
                         GlTextures& textures) {
  if (style.clipped) {
    // Clip rectangles are in pixels from the top left; GL counts from the bottom.
    const int x0 = static_cast<int>(std::floor(style.clipX0));
    // The box is widened to whole pixels, so 10.2 to 20.3 becomes 10 to 21 and no partly covered
    // pixel is lost.
    const int x1 = static_cast<int>(std::ceil(style.clipX1));
    const int top = static_cast<int>(std::floor(style.clipY0));
    const int bottom = static_cast<int>(std::ceil(style.clipY1));
    glEnable(GL_SCISSOR_TEST);
    // With y = 0 and a height of 600, a clip from 100 to 150 below the top starts at 450 from the
    // bottom and is 50 high. Sizes are held at 0 or more because GL rejects a negative one and
    // would keep the former box.
    glScissor(x + x0, y + height - bottom, std::max(0, x1 - x0), std::max(0, bottom - top));
  } else {
    // The run before this one may have left its clip on.
    glDisable(GL_SCISSOR_TEST);
  }
  program_.Set("u_hasTex", style.texture ? 1 : 0);
  if (style.texture) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures.ForInterface(style.texture, style.textureVersion));
  }
  glDrawArrays(GL_TRIANGLES, static_cast<GLint>(firstVertex), static_cast<GLsizei>(vertexCount));
}

}  // namespace engine::gl
