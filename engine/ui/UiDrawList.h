#pragma once
// The drawn interface as a flat list of textured quads, ready for the renderer.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Graphic;

struct UiDrawQuad {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;                  // screen pixels, origin at the top left
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;                  // texture coordinates, v down
  Color color;                                           // multiplies the texture
  std::shared_ptr<const Texture2D> texture;              // empty: plain colour
  uint64_t textureVersion = 0;                           // changes when the texture's pixels change
  bool clipped = false;                                  // when set, draw only inside the clip rectangle
  float clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;  // screen pixels
  const Graphic* source = nullptr;                       // the image or text that drew it, for inspection
};

// Every canvas's quads for a screen of this size, in drawing order (later on top).
std::vector<UiDrawQuad> BuildUiDrawList(int screenWidth, int screenHeight);

}  // namespace engine
