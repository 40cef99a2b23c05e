/*
 * Draws five white signs and saves each as a 64-pixel square PNG. A painter takes a point (u, v),
 * with v growing downwards, and returns white whose alpha comes from the point's distance to the
 * shape's edge, so the borders are soft. Stroke and RoundedBox measure that distance for the signs
 * built from lines and boxes, and WriteIcons hands the painters to WritePng in turn.
 */
#include "tools/texgen/Icons.h"

#include <algorithm>
#include <cmath>

#include "tools/texgen/Picture.h"

namespace texgen {

namespace {

constexpr int kIconSize = 64;
constexpr Rgb kWhite{1.f, 1.f, 1.f};

// Coverage of a stroke of half-width `half` round the segment a-b, soft over one pixel.
float Stroke(float u, float v, float ax, float ay, float bx, float by, float half) {
  const float dx = bx - ax, dy = by - ay;
  // The clamp holds the nearest point between the two ends, which rounds them off. The ends must
  // differ, since their squared distance is the divisor.
  const float t = std::clamp(((u - ax) * dx + (v - ay) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
  const float distance = std::hypot(u - (ax + t * dx), v - (ay + t * dy));
  constexpr float kPixel = 1.f / kIconSize;
  return std::clamp((half - distance) / kPixel + 0.5f, 0.f, 1.f);
}

// Coverage of the box x0..x1, y0..y1 with corners rounded by `round`.
float RoundedBox(float u, float v, float x0, float y0, float x1, float y1, float round) {
  const float qx = std::max(std::max(x0 + round - u, u - (x1 - round)), 0.f);
  const float qy = std::max(std::max(y0 + round - v, v - (y1 - round)), 0.f);
  // The two terms add up to a distance that is negative within the box. On a flat side with
  // `round` 0.08, qx is 0.08, so both terms are 0 and coverage is one half.
  const float outside = std::hypot(qx, qy) - round;
  const float inside = std::min(std::max(std::max(x0 - u, u - x1), std::max(y0 - v, v - y1)), 0.f);
  constexpr float kPixel = 1.f / kIconSize;
  return std::clamp(0.5f - (outside + inside) / kPixel, 0.f, 1.f);
}

Rgba Tick(float u, float v) {
  const float a = std::max(Stroke(u, v, 0.18f, 0.52f, 0.42f, 0.76f, 0.08f), Stroke(u, v, 0.42f, 0.76f, 0.84f, 0.24f, 0.08f));
  return {kWhite, a};
}

Rgba Padlock(float u, float v) {
  const float body = RoundedBox(u, v, 0.2f, 0.45f, 0.8f, 0.9f, 0.08f);
  // The shackle: a thick arc over the body, its legs reaching down into it.
  const float ring = std::abs(std::hypot(u - 0.5f, v - 0.42f) - 0.2f);
  const float arc = v > 0.42f ? 0.f : std::clamp((0.06f - ring) * kIconSize + 0.5f, 0.f, 1.f);
  const float legs = std::max(Stroke(u, v, 0.3f, 0.42f, 0.3f, 0.5f, 0.06f), Stroke(u, v, 0.7f, 0.42f, 0.7f, 0.5f, 0.06f));
  const float keyhole = std::max(Stroke(u, v, 0.5f, 0.62f, 0.5f, 0.74f, 0.04f), 0.f);
  // The keyhole is subtracted after the parts are joined, so it cuts through to transparent.
  return {kWhite, std::clamp(std::max(std::max(body, arc), legs) - keyhole, 0.f, 1.f)};
}

Rgba Record(float u, float v) {
  constexpr float kPixel = 1.f / kIconSize;
  return {kWhite, std::clamp((0.3f - std::hypot(u - 0.5f, v - 0.5f)) / kPixel + 0.5f, 0.f, 1.f)};
}

// A triangle pointing right: inside all three of its edges.
Rgba Play(float u, float v) {
  constexpr float kPixel = 1.f / kIconSize;
  const float left = u - 0.28f;
  // The three edges meet at (0.28, 0.225), (0.28, 0.775) and the tip (0.72, 0.5).
  const float upper = (0.5f - v) * 0.8f - (u - 0.28f) * 0.5f + 0.22f;
  const float lower = (v - 0.5f) * 0.8f - (u - 0.28f) * 0.5f + 0.22f;
  return {kWhite, std::clamp(std::min({left, upper, lower}) / kPixel + 0.5f, 0.f, 1.f)};
}

Rgba Stop(float u, float v) { return {kWhite, RoundedBox(u, v, 0.24f, 0.24f, 0.76f, 0.76f, 0.05f)}; }

}  // namespace

// Stops at the first sign that fails; the later ones are then not attempted.
bool WriteIcons(const std::filesystem::path& folder) {
  return WritePng(folder / "tick.png", kIconSize, Tick) && WritePng(folder / "padlock.png", kIconSize, Padlock) &&
         WritePng(folder / "record.png", kIconSize, Record) && WritePng(folder / "play.png", kIconSize, Play) &&
         WritePng(folder / "stop.png", kIconSize, Stop);
}

}  // namespace texgen
