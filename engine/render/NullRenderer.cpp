/*
 * Takes the place of a drawing backend by keeping a copy of each frame it is handed and counting
 * it. A screen read does not depend on that copy: ReadScreen works from the frame passed in, picks
 * one clear colour and decodes a solid picture of it.
 */
#include "engine/render/NullRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// Clamped first so that the cast cannot wrap; 0.5 gives 127.5, which rounds to 128.
uint8_t Byte(float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f)); }

// Texture2D is made only from encoded bytes; an uncompressed TGA is the cheapest such form.
std::vector<uint8_t> SolidTga(int width, int height, Color color) {
  std::vector<uint8_t> bytes(18, 0);
  bytes[2] = 2;  // uncompressed true colour
  // Each size is stored low byte first in 16 bits, so 640 becomes 0x80, 0x02 and 65535 is the
  // largest that fits.
  bytes[12] = static_cast<uint8_t>(width & 0xff);
  bytes[13] = static_cast<uint8_t>(width >> 8);
  bytes[14] = static_cast<uint8_t>(height & 0xff);
  bytes[15] = static_cast<uint8_t>(height >> 8);
  bytes[16] = 32;    // bits a pixel
  bytes[17] = 0x28;  // 8 alpha bits, rows from the top
  // TGA keeps blue first. Alpha is fixed at 255, whatever the colour's own alpha.
  const uint8_t bgra[4] = {Byte(color.b), Byte(color.g), Byte(color.r), 255};
  const size_t header = bytes.size();
  bytes.resize(header + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  for (size_t i = header; i < bytes.size(); i += 4) std::memcpy(&bytes[i], bgra, 4);
  return bytes;
}

Color ClearColour(const RenderFrame& frame) {
  for (const CameraRecord& camera : frame.cameras) {
    // A camera with a target draws there and not on the screen.
    if (camera.target) continue;
    if (camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox)
      return camera.backgroundColor;
  }
  return Color::Black();
}

}  // namespace

NullRenderer* NullRenderer::Current() { return dynamic_cast<NullRenderer*>(&Renderer::Current()); }

void NullRenderer::Draw(const RenderFrame& frame) {
  last_ = frame;
  ++framesDrawn_;
}

std::optional<Texture2D> NullRenderer::ReadScreen(const RenderFrame& frame, int width, int height) {
  return Texture2D::Decode(SolidTga(width, height, ClearColour(frame)), "the headless screen");
}

}  // namespace engine
