#include "tools/texgen/Overlays.h"

#include <algorithm>
#include <cmath>

#include "tools/texgen/Picture.h"

namespace texgen {

namespace {

constexpr int kStickSize = 128;
constexpr int kSplatSize = 512;
constexpr float kTau = 6.2831853f;
constexpr Rgb kWhite{1.f, 1.f, 1.f};

float Smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
  return t * t * (3.f - 2.f * t);
}

// Distance from the picture's centre, 0.5 at the middle of an edge.
float Radius(float u, float v) { return std::hypot(u - 0.5f, v - 0.5f); }

// White, so the scene's image colour tints it; a thin ring over a faint disc.
Rgba StickRing(float u, float v) {
  const float r = Radius(u, v);
  const float ring = Smooth(0.40f, 0.43f, r) * (1.f - Smooth(0.46f, 0.49f, r));
  const float inside = 0.18f * (1.f - Smooth(0.42f, 0.45f, r));
  return {kWhite, std::max(ring, inside)};
}

Rgba StickKnob(float u, float v) {
  const float r = Radius(u, v);
  const float shade = 0.8f + 0.2f * (1.f - r * 2.f);
  return {Scale(kWhite, shade), 1.f - Smooth(0.42f, 0.48f, r)};
}

// A bold plus for the HUD's "more" badges, white so the image colour tints it.
Rgba Plus(float u, float v) {
  const float across = 1.f - Smooth(0.07f, 0.1f, std::abs(u - 0.5f));
  const float bar = (1.f - Smooth(0.07f, 0.1f, std::abs(v - 0.5f))) * (1.f - Smooth(0.28f, 0.31f, std::abs(u - 0.5f)));
  const float post = across * (1.f - Smooth(0.28f, 0.31f, std::abs(v - 0.5f)));
  return {kWhite, std::max(bar, post)};
}

// The monster's view: its sight closes in from the edges in a bruised red, with veins reaching
// in from the rim and the middle left clear.
Rgba MonsterSight(float u, float v) {
  const float r = Radius(u, v) * 1.15f;
  const float angle = std::atan2(v - 0.5f, u - 0.5f);
  const float veins = Noise((angle / kTau + 0.5f) * 40.f, r * 6.f, 40, 29);
  const float edge = Smooth(0.3f, 0.62f, r + 0.08f * (veins - 0.5f));
  const float grain = 0.8f + 0.2f * Fractal(u, v, 24, 31);
  const Rgb colour = Mix(Rgb{0.45f, 0.02f, 0.03f}, Rgb{0.08f, 0.f, 0.01f}, Smooth(0.45f, 0.7f, r));
  return {Scale(colour, grain), std::clamp(edge * 0.95f, 0.f, 1.f)};
}

// One splat: a ragged blob of its own shape, droplets thrown around it and runs down from it.
// Alpha 1 is the blood's thickest; it thins to 0 at the edges.
struct Splat {
  int seed;
  float size;  // radius of the blob, of the picture
};

float SplatThickness(const Splat& s, float u, float v) {
  const float dx = u - 0.5f, dy = v - 0.45f;
  const float angle = std::atan2(dy, dx);
  // The rim wanders with the angle, so no two splats are round alike.
  const float rim = s.size * (0.75f + 0.5f * Noise((angle / kTau + 0.5f) * 12.f, 0.f, 12, s.seed));
  float thickness = 1.f - Smooth(rim * 0.7f, rim, std::hypot(dx, dy));
  for (int i = 0; i < 14; ++i) {
    const float a = Hash(i, 0, s.seed) * kTau;
    const float d = s.size * (1.05f + 0.9f * Hash(i, 1, s.seed));
    const float r = 0.008f + 0.02f * Hash(i, 2, s.seed);
    const float cx = 0.5f + std::cos(a) * d, cy = 0.45f + std::sin(a) * d;
    thickness = std::max(thickness, 1.f - Smooth(r * 0.4f, r, std::hypot(u - cx, v - cy)));
  }
  for (int i = 0; i < 4; ++i) {
    const float x = 0.5f + s.size * (Hash(i, 3, s.seed) * 0.9f - 0.45f);
    const float top = 0.45f + s.size * 0.5f;
    const float length = s.size * (0.6f + 1.2f * Hash(i, 4, s.seed));
    const float along = (v - top) / length;  // 0 inside the blob, 1 at the drop that ends the run
    const float drop = 1.f - Smooth(0.006f, 0.014f, std::hypot(u - x, v - top - length));
    const float width = 0.011f * (1.f - along * 0.5f);
    const float run = along < 0.f || along > 1.f ? 0.f : 1.f - Smooth(width * 0.5f, width, std::abs(u - x));
    thickness = std::max(thickness, std::max(run * 0.85f, drop));
  }
  const float grain = 0.85f + 0.15f * Fractal(u, v, 16, s.seed + 7);
  return std::clamp(thickness * grain, 0.f, 1.f);
}

Rgba Blood(const Splat& s, float u, float v) {
  const float thickness = SplatThickness(s, u, v);
  // Thick blood is nearly black; thin blood a brighter red.
  const Rgb colour = Mix(Rgb{0.55f, 0.02f, 0.02f}, Rgb{0.18f, 0.f, 0.01f}, thickness);
  return {colour, thickness};
}

}  // namespace

bool WriteOverlays(const std::filesystem::path& folder) {
  return WritePng(folder / "stick_ring.png", kStickSize, StickRing) &&
         WritePng(folder / "stick_knob.png", kStickSize, StickKnob) &&
         WritePng(folder / "blood_splat_1.png", kSplatSize, [](float u, float v) { return Blood({3, 0.2f}, u, v); }) &&
         WritePng(folder / "blood_splat_2.png", kSplatSize, [](float u, float v) { return Blood({17, 0.16f}, u, v); }) &&
         WritePng(folder / "plus_badge.png", kStickSize, Plus) &&
         WritePng(folder / "monster_sight.png", kSplatSize, MonsterSight);
}

}  // namespace texgen
