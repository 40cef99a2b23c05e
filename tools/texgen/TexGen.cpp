// texgen OUTPUT_FOLDER: writes the Mansion's surface pictures (PNG, tileable) and the overlay
// pictures (see Overlays.h) into the folder. Made from seeded noise, so every build draws the
// same house.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "tools/texgen/Overlays.h"
#include "tools/texgen/Picture.h"

namespace {

using texgen::Fractal;
using texgen::Hash;
using texgen::Mix;
using texgen::Noise;
using texgen::Rgb;
using texgen::Scale;

constexpr int kSize = 256;
constexpr float kTau = 6.2831853f;

Rgb Wallpaper(float u, float v) {
  const Rgb base{0.17f, 0.20f, 0.15f};   // faded olive
  const Rgb motif{0.30f, 0.27f, 0.17f};  // tarnished gold
  // Rows of small diamonds with a hollow heart, every other row shifted half a cell, between
  // thin stripes: an old damask.
  constexpr float kCells = 6.f;
  const float row = std::floor(v * kCells);
  const float cu = std::fmod(u * kCells + (std::fmod(row, 2.f) == 0.f ? 0.f : 0.5f), 1.f) - 0.5f;
  const float cv = v * kCells - row - 0.5f;
  const float diamond = std::abs(cu) * 1.4f + std::abs(cv);
  const float curl = std::abs(std::sin((cu + cv) * kTau * 1.5f)) * 0.08f;
  const bool inMotif = (diamond < 0.34f + curl && diamond > 0.2f) || diamond < 0.08f;
  const float stripe = std::abs(cu) > 0.47f ? 0.5f : 0.f;
  Rgb c = Mix(base, motif, std::max(inMotif ? 0.75f : 0.f, stripe));
  const float grime = Fractal(u, v, 4, 11);
  const float stain = std::clamp((Fractal(u, v, 2, 23) - 0.62f) * 4.f, 0.f, 1.f);
  c = Scale(c, 0.75f + 0.5f * grime);
  return Mix(c, Rgb{0.09f, 0.07f, 0.04f}, stain * 0.8f);
}

Rgb Floorboards(float u, float v) {
  constexpr int kPlanks = 8;
  const int plank = std::min(static_cast<int>(v * kPlanks), kPlanks - 1);
  const float across = v * kPlanks - static_cast<float>(plank);
  // Each plank is a length of its own tone, its joint somewhere along it.
  const float tone = 0.75f + 0.4f * Hash(plank, 0, 5);
  const float joint = Hash(plank, 1, 5);
  const float along = std::fmod(u + joint + 1.f, 1.f);
  const float grain = Noise(u * 64.f, v * 6.f, 64, 7 + plank) * 0.5f + Noise(u * 16.f, v * 48.f, 16, 9) * 0.5f;
  Rgb c = Scale(Rgb{0.30f, 0.19f, 0.11f}, tone * (0.7f + 0.5f * grain));
  const bool gap = across < 0.04f || along < 0.006f;
  if (gap) c = Scale(c, 0.25f);
  return Scale(c, 0.8f + 0.35f * Fractal(u, v, 4, 31));
}

Rgb Plaster(float u, float v) {
  const float n = Fractal(u, v, 8, 41);
  Rgb c = Scale(Rgb{0.50f, 0.48f, 0.44f}, 0.75f + 0.4f * n);
  // Thin cracks where the large noise crosses its middle.
  const float crack = std::abs(Fractal(u, v, 3, 53) - 0.5f);
  if (crack < 0.008f) c = Scale(c, 0.5f);
  const float damp = std::clamp((Fractal(u, v, 2, 61) - 0.6f) * 3.f, 0.f, 1.f);
  return Mix(c, Rgb{0.28f, 0.26f, 0.20f}, damp * 0.6f);
}

bool Write(const std::filesystem::path& file, Rgb (*paint)(float, float)) {
  return texgen::WritePng(file, kSize, [paint](float u, float v) { return texgen::Rgba{paint(u, v), 1.f}; });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: texgen OUTPUT_FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const bool ok = Write(folder / "wallpaper.png", Wallpaper) && Write(folder / "floorboards.png", Floorboards) &&
                  Write(folder / "plaster.png", Plaster) && texgen::WriteOverlays(folder);
  return ok ? 0 : 1;
}
