// Hard places: steel and rust, concrete and brick, the metro's tiles and its track bed,
// machines, painted military steel and the city's asphalt.
#include <algorithm>
#include <cmath>

#include "tools/texgen/Paint.h"

namespace texgen {

namespace {

// Brushed metal in panels with seams and a rivet at each corner.
Rgb Steel(float u, float v) {
  const Course c = CourseAt(u, v, 2, 2, 0.f);
  const float brush = Noise(u * 4.f, v * 160.f, 4, 131) * 0.6f + Noise(u * 2.f, v * 40.f, 2, 133) * 0.4f;
  Rgb out = Scale(Rgb{0.42f, 0.44f, 0.46f}, 0.8f + 0.35f * brush);
  if (EdgeDistance(c, 2, 2) < 0.004f) out = Scale(out, 0.35f);
  const float rx = std::min(c.fu, 1.f - c.fu), ry = std::min(c.fv, 1.f - c.fv);
  if (std::hypot(rx - 0.06f, ry - 0.06f) < 0.025f) out = Scale(out, 1.3f);
  return Mix(out, Rgb{0.20f, 0.18f, 0.15f}, Ramp(Fractal(u, v, 3, 135), 0.6f, 0.9f) * 0.5f);
}

Rgb Rust(float u, float v) {
  const float n = Fractal(u, v, 6, 141);
  Rgb out = Mix(Rgb{0.34f, 0.15f, 0.07f}, Rgb{0.52f, 0.28f, 0.12f}, n);
  const float flake = Ramp(Fractal(u, v, 12, 143), 0.55f, 0.62f);
  out = Mix(out, Rgb{0.22f, 0.22f, 0.20f}, flake * 0.6f);  // old paint where the rust has not eaten through
  return Scale(out, 0.7f + 0.4f * Noise(u * 64.f, v * 64.f, 64, 145));
}

// Poured concrete in shuttered slabs, stained where water ran.
Rgb Concrete(float u, float v, Rgb tone, int seed) {
  const float n = Fractal(u, v, 8, seed);
  Rgb out = Scale(tone, 0.8f + 0.35f * n);
  if (std::fmod(v * 4.f, 1.f) < 0.01f) out = Scale(out, 0.7f);  // a joint between pours
  const float pits = Noise(u * 96.f, v * 96.f, 96, seed + 1);
  if (pits > 0.82f) out = Scale(out, 0.7f);
  const float runs = Ramp(Fractal(u * 3.f, v * 0.3f, 2, seed + 2), 0.55f, 0.75f);
  return Mix(out, Rgb{0.16f, 0.15f, 0.12f}, runs * 0.5f);
}

Rgb GreyConcrete(float u, float v) { return Concrete(u, v, {0.42f, 0.42f, 0.40f}, 151); }
// A cell's walls: darker, with rows of scratched tally marks.
Rgb CellConcrete(float u, float v) {
  Rgb out = Concrete(u, v, {0.33f, 0.33f, 0.31f}, 155);
  const float tallyRow = std::fmod(v * 6.f, 1.f);
  const float tallyCol = std::fmod(u * 48.f, 1.f);
  const bool tally = tallyRow > 0.3f && tallyRow < 0.5f && tallyCol < 0.12f && Hash(static_cast<int>(u * 48.f), static_cast<int>(v * 6.f), 157) > 0.55f;
  return tally ? Scale(out, 1.5f) : out;
}

Rgb Brick(float u, float v, Rgb brick, Rgb mortar, int seed) {
  const Course c = CourseAt(u, v, 4, 12, 0.5f);
  Rgb out = Scale(brick, 0.75f + 0.4f * Hash(c.col, c.row, seed));
  out = Scale(out, 0.85f + 0.25f * Noise(u * 64.f, v * 64.f, 64, seed + 1));
  if (EdgeDistance(c, 4, 12) < 0.005f) out = Scale(mortar, 0.8f + 0.3f * Noise(u * 128.f, v * 128.f, 128, seed + 2));
  const float soot = Ramp(Fractal(u, v, 3, seed + 3), 0.5f, 0.8f);
  return Mix(out, Rgb{0.07f, 0.06f, 0.05f}, soot * 0.6f);
}

Rgb RedBrick(float u, float v) { return Brick(u, v, {0.38f, 0.14f, 0.09f}, {0.40f, 0.38f, 0.33f}, 161); }
Rgb DarkBrick(float u, float v) { return Brick(u, v, {0.22f, 0.12f, 0.10f}, {0.20f, 0.19f, 0.17f}, 165); }

// The metro's glazed cream tiles, laid like bricks, with a band of dark green.
Rgb MetroTiles(float u, float v) {
  const Course c = CourseAt(u, v, 4, 16, 0.5f);
  const int band = c.row % 16;
  Rgb tile = band == 6 || band == 7 ? Rgb{0.10f, 0.26f, 0.18f} : Rgb{0.66f, 0.62f, 0.50f};
  Rgb out = Scale(tile, 0.9f + 0.15f * Hash(c.col, c.row, 171));
  out = Scale(out, 1.f - 0.3f * std::abs(c.fv - 0.35f));
  if (EdgeDistance(c, 4, 16) < 0.003f) out = Rgb{0.22f, 0.21f, 0.18f};
  return Mix(out, Rgb{0.18f, 0.16f, 0.12f}, Ramp(Fractal(u, v, 4, 173), 0.55f, 0.85f) * 0.6f);
}

// Gravel with wooden sleepers across it every fifth of the picture.
Rgb TrackBed(float u, float v) {
  const float stones = Noise(u * 80.f, v * 80.f, 80, 181) * 0.6f + Noise(u * 160.f, v * 160.f, 160, 183) * 0.4f;
  Rgb out = Scale(Rgb{0.26f, 0.25f, 0.23f}, 0.6f + 0.6f * stones);
  const float sleeper = std::fmod(u * 5.f, 1.f);
  if (sleeper < 0.35f) out = Scale(Rgb{0.17f, 0.11f, 0.07f}, 0.7f + 0.5f * Noise(u * 40.f, v * 6.f, 40, 185));
  return out;
}

// A machine's housing: painted steel panels with a vent grille, bolts and hazard paint.
Rgb Machine(float u, float v) {
  Rgb out = Scale(Rgb{0.24f, 0.29f, 0.22f}, 0.85f + 0.3f * Fractal(u, v, 8, 191));
  const Course c = CourseAt(u, v, 2, 2, 0.f);
  if (EdgeDistance(c, 2, 2) < 0.005f) out = Scale(out, 0.3f);
  if (c.col == 0 && c.row == 1 && c.fu > 0.2f && c.fu < 0.8f && c.fv > 0.2f && c.fv < 0.8f &&
      std::fmod(c.fv * 14.f, 1.f) < 0.45f)
    out = Rgb{0.04f, 0.04f, 0.04f};
  if (v > 0.9f) out = std::fmod(u * 8.f + v * 8.f, 1.f) < 0.5f ? Rgb{0.55f, 0.45f, 0.05f} : Rgb{0.06f, 0.06f, 0.05f};
  const float oil = Ramp(Fractal(u, v, 4, 193), 0.6f, 0.85f);
  return Mix(out, Rgb{0.06f, 0.05f, 0.04f}, oil * 0.6f);
}

// Military paint: olive drab in blotches of a darker green and brown.
Rgb Camouflage(float u, float v) {
  const float a = Fractal(u, v, 3, 201), b = Fractal(u, v, 4, 203);
  Rgb out{0.26f, 0.29f, 0.18f};
  if (a > 0.56f) out = {0.16f, 0.19f, 0.11f};
  if (b > 0.6f) out = {0.25f, 0.20f, 0.13f};
  return Scale(out, 0.85f + 0.25f * Noise(u * 64.f, v * 64.f, 64, 205));
}

Rgb Asphalt(float u, float v) {
  const float grit = Noise(u * 128.f, v * 128.f, 128, 211) * 0.5f + Noise(u * 32.f, v * 32.f, 32, 213) * 0.5f;
  Rgb out = Scale(Rgb{0.13f, 0.13f, 0.14f}, 0.7f + 0.6f * grit);
  const float crack = std::abs(Fractal(u, v, 3, 215) - 0.5f);
  if (crack < 0.006f) out = Scale(out, 0.4f);
  return Mix(out, Rgb{0.05f, 0.06f, 0.07f}, Ramp(Fractal(u, v, 2, 217), 0.6f, 0.8f) * 0.5f);  // puddles
}

}  // namespace

void AddBuildingSurfaces(std::vector<Surface>& out) {
  out.push_back({"steel", Steel});
  out.push_back({"rust", Rust});
  out.push_back({"concrete", GreyConcrete});
  out.push_back({"cell_concrete", CellConcrete});
  out.push_back({"red_brick", RedBrick});
  out.push_back({"dark_brick", DarkBrick});
  out.push_back({"metro_tiles", MetroTiles});
  out.push_back({"track_bed", TrackBed});
  out.push_back({"machine", Machine});
  out.push_back({"camouflage", Camouflage});
  out.push_back({"asphalt", Asphalt});
}

}  // namespace texgen
