/*
 * Clamps a render texture's sizes and numbers its name from a counter shared by all instances.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(std::max(1, width)), height_(std::max(1, height)), depthBits_(depthBits) {
  static int made = 0;
  name_ = "RenderTexture " + std::to_string(++made);
}

}  // namespace engine
