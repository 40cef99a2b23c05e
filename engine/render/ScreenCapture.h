#pragma once
// Screenshots: the picture on the screen, handed over once the frame after the request has
// been drawn (headless: the clear colour of the screen's first camera).
#include <functional>

#include "engine/render/Texture2D.h"

namespace engine {

class Object;

class ScreenCapture {
 public:
  // `superSize` multiplies the screen's size, up to Texture2D::kMaxSize on the longer side. The
  // callback is dropped, not called, if `requester` is destroyed first.
  static void CaptureAsTexture(const Object& requester, std::function<void(Texture2D)> callback, int superSize = 1);
};

}  // namespace engine
