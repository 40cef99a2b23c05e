/*
 * Builds repeatable noise in three steps and turns painters into image files. Hash gives each
 * lattice point a fixed value, Noise blends the four around a position, and Fractal sums four ever
 * finer layers of that. WritePng calls a painter once per pixel, row by row from the top, and
 * stores the result as 8-bit RGBA.
 */
#include "tools/texgen/Picture.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace texgen {

namespace {

uint8_t Byte(float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f)); }

}  // namespace

float Hash(int x, int y, int seed) {
  // Unsigned arithmetic makes overflow wrap by definition, and negative coordinates convert
  // cleanly.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  // 24 bits fit a float exactly, and both 0 and 1 can occur.
  return static_cast<float>((h ^ (h >> 16)) & 0xffffff) / static_cast<float>(0xffffff);
}

float Noise(float x, float y, int period, int seed) {
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  // The remainder of a negative number is negative in C++, hence the second step: with period 40,
  // cell -1 gives -1 + 40 = 39.
  auto at = [&](int cx, int cy) { return Hash(((cx % period) + period) % period, ((cy % period) + period) % period, seed); };
  const float sx = fx * fx * (3.f - 2.f * fx), sy = fy * fy * (3.f - 2.f * fy);
  const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return top + (bottom - top) * sy;
}

float Fractal(float u, float v, int baseCells, int seed) {
  float sum = 0.f, weight = 0.5f, total = 0.f;
  // The period doubles along with the cells, so every octave wraps at the picture's edge. Seeds
  // from seed to seed + 3 are used.
  for (int octave = 0, cells = baseCells; octave < 4; ++octave, cells *= 2, weight *= 0.5f) {
    sum += Noise(u * static_cast<float>(cells), v * static_cast<float>(cells), cells, seed + octave) * weight;
    total += weight;
  }
  // The weights add up to 0.9375; dividing by that restores the full 0..1 range.
  return sum / total;
}

bool WritePng(const std::filesystem::path& file, int size, const std::function<Rgba(float u, float v)>& paint) {
  return WritePng(file, size, size, paint);
}

bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::function<Rgba(float u, float v)>& paint) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Rgba c = paint((static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                           (static_cast<float>(y) + 0.5f) / static_cast<float>(height));
      uint8_t* p = &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
      p[0] = Byte(c.rgb.r), p[1] = Byte(c.rgb.g), p[2] = Byte(c.rgb.b), p[3] = Byte(c.a);
    }
  if (stbi_write_png(file.c_str(), width, height, 4, pixels.data(), width * 4)) return true;
  std::fprintf(stderr, "texgen: cannot write %s\n", file.string().c_str());
  return false;
}

}  // namespace texgen
