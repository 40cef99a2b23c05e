// texgen OUTPUT_FOLDER: writes the Mansion's surface pictures (PNG, tileable) into the folder.
// Made from seeded noise, so every build draws the same house.
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kSize = 256;
constexpr float kTau = 6.2831853f;

struct Rgb {
  float r, g, b;
};

Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb Scale(Rgb c, float s) { return {c.r * s, c.g * s, c.b * s}; }

float Hash(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffff) / static_cast<float>(0xffffff);
}

// Smooth noise in 0..1 that wraps every `period` cells, so the pictures tile.
float Noise(float x, float y, int period, int seed) {
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  auto at = [&](int cx, int cy) { return Hash(((cx % period) + period) % period, ((cy % period) + period) % period, seed); };
  const float sx = fx * fx * (3.f - 2.f * fx), sy = fy * fy * (3.f - 2.f * fy);
  const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return top + (bottom - top) * sy;
}

// Octaves of noise over the picture (u, v in 0..1), 0..1.
float Fractal(float u, float v, int baseCells, int seed) {
  float sum = 0.f, weight = 0.5f, total = 0.f;
  for (int octave = 0, cells = baseCells; octave < 4; ++octave, cells *= 2, weight *= 0.5f) {
    sum += Noise(u * static_cast<float>(cells), v * static_cast<float>(cells), cells, seed + octave) * weight;
    total += weight;
  }
  return sum / total;
}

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

uint8_t Byte(float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f)); }

bool Write(const std::filesystem::path& file, const std::function<Rgb(float, float)>& paint) {
  std::vector<uint8_t> pixels(static_cast<size_t>(kSize) * kSize * 4);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const Rgb c = paint((static_cast<float>(x) + 0.5f) / kSize, (static_cast<float>(y) + 0.5f) / kSize);
      uint8_t* p = &pixels[(static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4];
      p[0] = Byte(c.r), p[1] = Byte(c.g), p[2] = Byte(c.b), p[3] = 255;
    }
  if (stbi_write_png(file.c_str(), kSize, kSize, 4, pixels.data(), kSize * 4)) return true;
  std::fprintf(stderr, "texgen: cannot write %s\n", file.string().c_str());
  return false;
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
                  Write(folder / "plaster.png", Plaster);
  return ok ? 0 : 1;
}
