#pragma once
// What texgen's painters share: colours, noise that tiles, and writing a picture.
#include <cstdint>
#include <filesystem>
#include <functional>

namespace texgen {

struct Rgb {
  float r, g, b;
};

struct Rgba {
  Rgb rgb;
  float a;
};

inline Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
inline Rgb Scale(Rgb c, float s) { return {c.r * s, c.g * s, c.b * s}; }

// 0..1 from a lattice point and a seed.
float Hash(int x, int y, int seed);
// Smooth noise in 0..1 that wraps every `period` cells, so the pictures tile.
float Noise(float x, float y, int period, int seed);
// Octaves of noise over the picture (u, v in 0..1), 0..1.
float Fractal(float u, float v, int baseCells, int seed);

// A `size` by `size` PNG painted at each pixel's centre (u, v in 0..1, v down); logged when it
// cannot be written.
bool WritePng(const std::filesystem::path& file, int size, const std::function<Rgba(float u, float v)>& paint);
// The same, `width` by `height`.
bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::function<Rgba(float u, float v)>& paint);

}  // namespace texgen
