/*
 * Passes a screenshot request on to the running engine's renderer, which keeps the callback until
 * a frame is drawn.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/render/Renderer.h"

namespace engine {

void ScreenCapture::CaptureAsTexture(const Object& requester, std::function<void(Texture2D)> callback, int superSize) {
  Renderer::Current().RequestCapture(requester, std::move(callback), superSize);
}

}  // namespace engine
