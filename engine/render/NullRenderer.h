#pragma once
// The headless renderer: draws nothing, and only when asked (RecordFrames) works out and keeps
// the last frame, so that tests can see what would have been drawn; otherwise a frame costs it
// nothing. Its screen reads as the clear colour of the first camera that clears the screen with
// a colour or sky (black when none does).
#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer final : public Renderer {
 public:
  NullRenderer() = default;

  // The running engine's renderer when it is a NullRenderer (made if it has none); else null.
  static NullRenderer* Current();

  // From the next frame on, each frame is worked out and the last one kept.
  void RecordFrames() { recording_ = true; }
  // The last frame recorded; empty before RecordFrames.
  const RenderFrame& LastFrame() const { return last_; }
  int FramesDrawn() const { return framesDrawn_; }

 protected:
  bool WantsFrame() const override { return recording_; }
  void Draw(const RenderFrame& frame) override;
  void DrawNothing() override { ++framesDrawn_; }
  std::optional<Texture2D> ReadScreen(const RenderFrame& frame, int width, int height) override;

 private:
  RenderFrame last_;
  int framesDrawn_ = 0;
  bool recording_ = false;
};

}  // namespace engine
