// Under the sky: grass, the forest's floor of leaves, dead earth, snow, bark and leaves,
// castle stone, cobbles and the bone-white of the skulls.
#include <algorithm>
#include <cmath>

#include "tools/texgen/Paint.h"

namespace texgen {

namespace {

// The first noise has 96 cells across but 24 down, so each cell is four times taller than wide and
// the mottling reads as upright blades; the second adds finer ones in the same proportion.
Rgb Grass(float u, float v) {
  const float blades = Noise(u * 96.f, v * 24.f, 96, 221) * 0.6f + Noise(u * 192.f, v * 48.f, 192, 223) * 0.4f;
  Rgb out = Mix(Rgb{0.10f, 0.16f, 0.07f}, Rgb{0.20f, 0.26f, 0.10f}, blades);
  const float bare = Ramp(Fractal(u, v, 3, 225), 0.58f, 0.75f);
  return Mix(out, Rgb{0.17f, 0.13f, 0.08f}, bare * 0.7f);
}

// Fallen leaves over dark earth, with twigs.
Rgb ForestFloor(float u, float v) {
  Rgb out = Scale(Rgb{0.12f, 0.09f, 0.06f}, 0.7f + 0.5f * Fractal(u, v, 6, 231));
  for (int layer = 0; layer < 3; ++layer) {
    // Each layer slides the lattice by 0.37 of a cell and takes its own seed, so the leaves don't
    // share one grid. Where layers overlap, the later one replaces the earlier.
    const float leaf = Noise(u * 40.f + static_cast<float>(layer) * 0.37f, v * 40.f, 40, 233 + layer);
    if (leaf > 0.7f) {
      const float hue = Hash(static_cast<int>(u * 40.f), static_cast<int>(v * 40.f), 237 + layer);
      out = Mix(Rgb{0.30f, 0.16f, 0.06f}, Rgb{0.24f, 0.20f, 0.08f}, hue);
    }
  }
  // The whole factors 7 and 3 advance the phase by full turns from edge to edge, so twigs meet
  // when the picture repeats; a fractional factor would break them at the seam. The noise only
  // bends them.
  const float twig = std::abs(std::sin((u * 7.f + v * 3.f + Fractal(u, v, 4, 239)) * kTau * 2.f));
  return twig > 0.995f ? Rgb{0.07f, 0.05f, 0.03f} : out;
}

// Grey, cracked earth where nothing grows.
Rgb DeadEarth(float u, float v) {
  Rgb out = Scale(Rgb{0.23f, 0.21f, 0.18f}, 0.7f + 0.45f * Fractal(u, v, 8, 241));
  // Cracks follow the contour where the noise crosses 0.5: a value of 0.505 is 0.005 away and gets
  // darkened, 0.52 is left alone.
  const float crack = std::abs(Fractal(u, v, 5, 243) - 0.5f);
  if (crack < 0.01f) out = Scale(out, 0.35f);
  return Mix(out, Rgb{0.13f, 0.14f, 0.10f}, Ramp(Fractal(u, v, 2, 245), 0.6f, 0.8f) * 0.5f);
}

Rgb Snow(float u, float v) {
  const float drift = Fractal(u, v, 4, 251);
  Rgb out = Mix(Rgb{0.62f, 0.66f, 0.72f}, Rgb{0.84f, 0.86f, 0.90f}, drift);
  const float sparkle = Noise(u * 200.f, v * 200.f, 200, 253);
  // The brightest channel reaches at most 0.90 * 1.08 = 0.972, so a sparkle is not clipped and
  // keeps its bluish tint.
  if (sparkle > 0.9f) out = Scale(out, 1.08f);
  const float tracks = Ramp(Fractal(u * 2.f, v * 0.5f, 3, 255), 0.65f, 0.8f);  // trodden and grey
  return Mix(out, Rgb{0.45f, 0.47f, 0.50f}, tracks * 0.5f);
}

Rgb Bark(float u, float v) {
  // Taking the absolute value folds ten sine waves into twenty ridges across the picture; the
  // noise makes them waver.
  const float ridges = std::abs(std::sin((u * 10.f + 0.6f * Fractal(u, v, 3, 261)) * kTau));
  Rgb out = Mix(Rgb{0.08f, 0.06f, 0.05f}, Rgb{0.24f, 0.19f, 0.14f}, ridges);
  return Mix(out, Rgb{0.14f, 0.17f, 0.10f}, Ramp(Fractal(u, v, 4, 263), 0.6f, 0.8f) * 0.6f);  // moss
}

Rgb Leaves(float u, float v) {
  const float clump = Noise(u * 24.f, v * 24.f, 24, 271) * 0.5f + Noise(u * 64.f, v * 64.f, 64, 273) * 0.5f;
  Rgb out = Mix(Rgb{0.04f, 0.08f, 0.04f}, Rgb{0.12f, 0.20f, 0.08f}, clump);
  // The lowest noise becomes dark gaps between the clumps.
  return clump < 0.3f ? Scale(out, 0.4f) : out;
}

// Dressed stone blocks in courses of two heights, lichen and soot on them.
Rgb StoneBlocks(float u, float v, Rgb stone, int cols, int rows, int seed) {
  const Course c = CourseAt(u, v, cols, rows, 0.5f);
  Rgb out = Scale(stone, 0.7f + 0.4f * Hash(c.col, c.row, seed));
  out = Scale(out, 0.8f + 0.35f * Fractal(u, v, 12, seed + 1));
  // The limit is a share of the picture, not of a block, so joints are equally wide for any block
  // count. They come before the lichen and soot, which therefore spread over them.
  if (EdgeDistance(c, cols, rows) < 0.006f) out = Scale(out, 0.35f);
  out = Mix(out, Rgb{0.22f, 0.26f, 0.16f}, Ramp(Fractal(u, v, 4, seed + 2), 0.62f, 0.8f) * 0.5f);
  return Mix(out, Rgb{0.05f, 0.05f, 0.05f}, Ramp(Fractal(u, v, 2, seed + 3), 0.6f, 0.85f) * 0.5f);
}

Rgb CastleStone(float u, float v) { return StoneBlocks(u, v, {0.34f, 0.33f, 0.31f}, 3, 6, 281); }
Rgb Gravestone(float u, float v) { return StoneBlocks(u, v, {0.40f, 0.40f, 0.40f}, 1, 2, 285); }

// Round setts in a bed of mud.
Rgb Cobbles(float u, float v) {
  const Course c = CourseAt(u, v, 10, 10, 0.5f);
  const float round = std::hypot(c.fu - 0.5f, c.fv - 0.5f);
  Rgb out = Scale(Rgb{0.30f, 0.29f, 0.27f}, 0.7f + 0.4f * Hash(c.col, c.row, 291));
  out = Scale(out, 1.1f - 0.6f * round);
  // A cell's corner is about 0.707 from its centre, so cutting at 0.46 leaves mud in the corners
  // between neighbouring setts.
  if (round > 0.46f) out = Rgb{0.10f, 0.08f, 0.06f};
  return Mix(out, Rgb{0.06f, 0.07f, 0.08f}, Ramp(Fractal(u, v, 3, 293), 0.62f, 0.8f) * 0.6f);  // wet
}

// Old bone: yellowed white with dark pits.
Rgb Bone(float u, float v) {
  Rgb out = Mix(Rgb{0.55f, 0.50f, 0.40f}, Rgb{0.75f, 0.72f, 0.62f}, Fractal(u, v, 6, 301));
  if (Noise(u * 80.f, v * 80.f, 80, 303) > 0.8f) out = Scale(out, 0.5f);
  return out;
}

}  // namespace

// Each name becomes a file name and a line of the manifest, so a duplicate would overwrite another
// surface's picture.
void AddOutdoorSurfaces(std::vector<Surface>& out) {
  out.push_back({"grass", Grass});
  out.push_back({"forest_floor", ForestFloor});
  out.push_back({"dead_earth", DeadEarth});
  out.push_back({"snow", Snow});
  out.push_back({"bark", Bark});
  out.push_back({"leaves", Leaves});
  out.push_back({"castle_stone", CastleStone});
  out.push_back({"gravestone", Gravestone});
  out.push_back({"cobbles", Cobbles});
  out.push_back({"bone", Bone});
}

}  // namespace texgen
