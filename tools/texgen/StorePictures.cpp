/*
 * Draws each sign as a coloured shape with a coverage value and lays it over a shared glowing
 * backdrop, darkened towards the corners. The shapes work in centred coordinates with y pointing
 * up, x within about 0.96 and y within 0.6 either way, and WriteSign converts from the picture's u
 * and v. The coin skips all this: it is painted straight in u and v and keeps its transparency.
 */
#include "tools/texgen/StorePictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "tools/texgen/Picture.h"

namespace texgen {

namespace {

constexpr int kWidth = 256, kHeight = 160, kCoinSize = 64;
constexpr float kAspect = static_cast<float>(kWidth) / static_cast<float>(kHeight);

// Soft coverage: 1 inside by more than a pixel, 0 outside.
float Inside(float distance) { return std::clamp(0.5f - distance * kHeight * 0.5f, 0.f, 1.f); }

float Ellipse(float x, float y, float cx, float cy, float rx, float ry) {
  // Scaling by the smaller radius turns the ratio into a distance that is exact along the short
  // axis. Along the long one it comes out too small, so that edge is softer: for radii 0.42 and
  // 0.55, a point 0.11 beyond the tip counts as 0.084.
  return Inside((std::hypot((x - cx) / rx, (y - cy) / ry) - 1.f) * std::min(rx, ry));
}

// A dark room with a dim red glow behind the sign, grain and sunken edges.
Rgb Backdrop(float x, float y, float u, float v) {
  const float glow = std::exp(-(x * x + y * y) * 2.2f);
  Rgb colour = Mix(Rgb{0.015f, 0.012f, 0.014f}, Rgb{0.22f, 0.04f, 0.03f}, glow);
  // Truncating to the pixel's own column and row gives each pixel one grain value, between 0.9 and
  // 1.1.
  const float grain = 0.9f + 0.2f * Hash(static_cast<int>(u * kWidth), static_cast<int>(v * kHeight), 9);
  return Scale(colour, grain);
}

Rgba Monster(float x, float y) {
  const float head = Ellipse(x, y, 0.f, 0.05f, 0.42f, 0.55f);
  Rgb colour = Scale(Rgb{0.16f, 0.14f, 0.13f}, 0.3f + 0.7f * std::clamp(y + 0.5f, 0.f, 1.f));
  float cover = head;
  for (float side : {-1.f, 1.f}) {
    const float eye = Ellipse(x, y, side * 0.16f, 0.12f, 0.09f, 0.05f);
    const float halo = std::exp(-(std::pow(x - side * 0.16f, 2.f) + std::pow(y - 0.12f, 2.f)) * 60.f) * 0.6f;
    colour = Mix(colour, Rgb{1.f, 0.85f, 0.5f}, std::max(eye, halo));
    // Eyes and halos add to the coverage, so their glow is not cut off at the rim of the head.
    cover = std::max(cover, std::max(eye, halo));
  }
  // The height swings between 0.06 and 0.10 along x, which gives the mouth a jagged edge. It lies
  // wholly inside the head and needs no coverage of its own.
  const float mouth = Ellipse(x, y, 0.f, -0.22f, 0.2f, 0.06f + 0.04f * std::abs(std::sin(x * 40.f)));
  return {Mix(colour, Rgb{0.05f, 0.f, 0.f}, mouth), cover};
}

Rgba Character(float x, float y) {
  const float head = Ellipse(x, y, 0.f, 0.18f, 0.17f, 0.21f);
  const float shoulders = Ellipse(x, y, 0.f, -0.55f, 0.5f, 0.42f);
  // Pure black: the figure shows only as a gap in the backdrop's glow.
  return {{0.f, 0.f, 0.f}, std::max(head, shoulders)};
}

Rgba Mode(float x, float y) {
  // A second disc, up and to the right, bites the first into a crescent. The clamp removes the
  // negative values where only the second disc lies.
  const float moon = std::clamp(Ellipse(x, y, 0.25f, 0.18f, 0.26f, 0.26f) - Ellipse(x, y, 0.36f, 0.26f, 0.24f, 0.24f), 0.f, 1.f);
  // A bare branch across the sky, in front of the moon.
  const float branch =
      x < 0.45f ? Inside(std::abs(y - (-0.1f - 0.35f * x + 0.08f * std::sin(x * 9.f))) - 0.012f - 0.02f * (1.f - x)) : 0.f;
  return {Mix(Rgb{0.9f, 0.88f, 0.78f}, Rgb{0.01f, 0.01f, 0.01f}, branch), std::max(moon, branch)};
}

Rgba Tool(float x, float y) {
  const float r = std::hypot(x, y);
  if (r > 0.5f) return {{0.f, 0.f, 0.f}, 0.f};
  // The remainder repeats every 0.16, so rings fall at radii 0.08, 0.24 and 0.40.
  const float rings = Inside(std::abs(std::fmod(r, 0.16f) - 0.08f) - 0.006f);
  constexpr float kTurn = 6.2831853f;
  // atan2 can be negative; adding whole turns first keeps the remainder within 0 to one turn. The
  // sweep then fades out 1.25 radians behind the beam.
  const float behind = std::fmod(std::atan2(y, x) + 2.f * kTurn, kTurn);  // radians behind the beam
  const float sweep = std::clamp(1.f - behind * 0.8f, 0.f, 1.f);
  Rgb colour = Mix(Rgb{0.f, 0.05f, 0.01f}, Rgb{0.2f, 0.9f, 0.35f}, std::max(rings * 0.7f, sweep * 0.6f));
  colour = Mix(colour, Rgb{1.f, 0.25f, 0.15f}, Ellipse(x, y, -0.2f, 0.17f, 0.025f, 0.025f));
  return {colour, 0.95f};
}

Rgba Bundle(float x, float y) {
  Rgb colour{0.f, 0.f, 0.f};
  float cover = 0.f;
  for (int coin = 0; coin < 6; ++coin) {
    const float face = Ellipse(x, y, 0.02f * static_cast<float>(coin % 2), -0.35f + 0.09f * static_cast<float>(coin), 0.3f, 0.07f);
    // Coins go from the bottom up, each covering part of the one below and a little brighter, from
    // 0.55 to 0.95.
    colour = Mix(colour, Scale(Rgb{0.93f, 0.72f, 0.3f}, 0.55f + 0.08f * static_cast<float>(coin)), face);
    cover = std::max(cover, face);
  }
  return {colour, cover};
}

bool WriteSign(const std::filesystem::path& file, const std::function<Rgba(float, float)>& sign) {
  return WritePng(file, kWidth, kHeight, [&sign](float u, float v) {
    const float x = (u - 0.5f) * 2.f * kAspect * 0.6f, y = (0.5f - v) * 2.f * 0.6f;
    const Rgba front = sign(x, y);
    // At a corner edge is about 1.24, which takes the brightness to 0; halfway along a side edge
    // it is still about 0.55.
    const float edge = std::hypot((u - 0.5f) * 1.6f, (v - 0.5f) * 1.9f);
    return Rgba{Scale(Mix(Backdrop(x, y, u, v), front.rgb, front.a), std::clamp(1.f - edge * edge * 0.7f, 0.f, 1.f)),
                1.f};
  });
}

// A coin: a disc with a raised rim and a stamped mark, for tinting.
Rgba Coin(float u, float v) {
  const float r = std::hypot(u - 0.5f, v - 0.5f);
  constexpr float kPixel = 1.f / kCoinSize;
  const float disc = std::clamp((0.44f - r) / kPixel + 0.5f, 0.f, 1.f);
  const float groove = std::clamp(1.f - std::abs(r - 0.34f) / (1.5f * kPixel), 0.f, 1.f);
  // Adding the two offsets instead of taking a true distance makes the mark a diamond.
  const float mark = std::clamp(1.f - (std::abs(u - 0.5f) + std::abs(v - 0.5f) - 0.14f) / kPixel, 0.f, 1.f);
  const float shade = 1.f - 0.45f * std::max(groove, mark * 0.8f);
  return {{shade, shade, shade}, disc};
}

}  // namespace

// Stops at the first picture that fails; those already written stay in the folder.
bool WriteStorePictures(const std::filesystem::path& folder) {
  return WriteSign(folder / "store_monster.png", Monster) && WriteSign(folder / "store_character.png", Character) &&
         WriteSign(folder / "store_mode.png", Mode) && WriteSign(folder / "store_tool.png", Tool) &&
         WriteSign(folder / "store_bundle.png", Bundle) && WritePng(folder / "coin.png", kCoinSize, Coin);
}

}  // namespace texgen
