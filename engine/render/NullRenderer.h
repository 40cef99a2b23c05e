#pragma once
// The headless renderer: draws nothing, and keeps the last frame it was given so that tests
// can see what would have been drawn. Its screen reads as the clear colour of the first camera
// that clears the screen with a colour or sky (black when none does).
#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer final : public Renderer {
 public:
  NullRenderer() = default;

  // The running engine's renderer when it is a NullRenderer (made if it has none); else null.
  static NullRenderer* Current();

  const RenderFrame& LastFrame() const { return last_; }
  int FramesDrawn() const { return framesDrawn_; }

 protected:
  void Draw(const RenderFrame& frame) override;
  std::optional<Texture2D> ReadScreen(const RenderFrame& frame, int width, int height) override;

 private:
  RenderFrame last_;
  int framesDrawn_ = 0;
};

}  // namespace engine
