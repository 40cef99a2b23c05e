// Rooms people lived and worked in: the Mansion's wallpaper and boards, plaster, the schools'
// lockers, blackboards, parquet and carpet, and the hospitals' tiles and floors.
#include <algorithm>
#include <cmath>

#include "tools/texgen/Paint.h"

namespace texgen {

namespace {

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

// Planks of wood across the picture: `planks` to a side, in `wood`, with gaps between.
Rgb Boards(float u, float v, int planks, Rgb wood, int seed) {
  const int plank = std::min(static_cast<int>(v * static_cast<float>(planks)), planks - 1);
  const float across = v * static_cast<float>(planks) - static_cast<float>(plank);
  // Each plank is a length of its own tone, its joint somewhere along it.
  const float tone = 0.75f + 0.4f * Hash(plank, 0, seed);
  const float joint = Hash(plank, 1, seed);
  const float along = std::fmod(u + joint + 1.f, 1.f);
  const float grain = Noise(u * 64.f, v * 6.f, 64, seed + 2 + plank) * 0.5f + Noise(u * 16.f, v * 48.f, 16, seed + 4) * 0.5f;
  Rgb c = Scale(wood, tone * (0.7f + 0.5f * grain));
  const bool gap = across < 0.04f || along < 0.006f;
  if (gap) c = Scale(c, 0.25f);
  return Scale(c, 0.8f + 0.35f * Fractal(u, v, 4, seed + 26));
}

Rgb Floorboards(float u, float v) { return Boards(u, v, 8, {0.30f, 0.19f, 0.11f}, 5); }

// Weathered grey planks standing upright: the walls of cabins and village houses.
Rgb Timber(float u, float v) {
  Rgb c = Boards(v, u, 6, {0.33f, 0.28f, 0.22f}, 71);
  const float rot = Ramp(Fractal(u, v, 3, 73), 0.6f, 0.8f);
  return Mix(c, Rgb{0.12f, 0.13f, 0.08f}, rot * 0.6f);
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

// Square tiles with grout between, each a little off the others' tone, under grime and,
// with `blood` above 0, smears of it.
Rgb Tiles(float u, float v, int count, Rgb tile, Rgb grout, float blood, int seed) {
  const Course c = CourseAt(u, v, count, count, 0.f);
  Rgb out = Scale(tile, 0.9f + 0.15f * Hash(c.col, c.row, seed));
  const float sheen = 1.f - 0.25f * std::abs(c.fu - 0.3f) - 0.2f * std::abs(c.fv - 0.3f);
  out = Scale(out, sheen);
  if (EdgeDistance(c, count, count) < 0.004f) out = grout;
  const float grime = Fractal(u, v, 4, seed + 3);
  out = Mix(out, Rgb{0.25f, 0.24f, 0.18f}, Ramp(grime, 0.55f, 0.85f) * 0.5f);
  if (Hash(c.col, c.row, seed + 9) > 0.93f) out = Scale(out, 0.55f);  // a cracked, darkened tile
  if (blood > 0.f) {
    // Streaks that run down from splashes.
    const float splash = Fractal(u * 0.7f, v * 0.25f, 3, seed + 17);
    out = Mix(out, Rgb{0.28f, 0.02f, 0.02f}, Ramp(splash, 0.62f - 0.1f * blood, 0.7f) * blood);
  }
  return out;
}

Rgb WardTiles(float u, float v) { return Tiles(u, v, 8, {0.62f, 0.68f, 0.64f}, {0.30f, 0.31f, 0.28f}, 0.f, 81); }
Rgb BloodTiles(float u, float v) { return Tiles(u, v, 8, {0.55f, 0.56f, 0.50f}, {0.22f, 0.18f, 0.15f}, 0.9f, 83); }
Rgb CleanTiles(float u, float v) { return Tiles(u, v, 4, {0.78f, 0.80f, 0.82f}, {0.55f, 0.56f, 0.58f}, 0.f, 85); }

// Two-tone vinyl squares, as in the corridors of schools and old hospitals.
Rgb Checker(float u, float v) {
  const Course c = CourseAt(u, v, 8, 8, 0.f);
  const bool dark = (c.col + c.row) % 2 == 1;
  Rgb out = dark ? Rgb{0.20f, 0.24f, 0.22f} : Rgb{0.58f, 0.57f, 0.50f};
  out = Scale(out, 0.85f + 0.3f * Fractal(u, v, 16, 91));
  const float scuff = Ramp(Fractal(u, v, 6, 93), 0.6f, 0.9f);
  return Mix(out, Rgb{0.15f, 0.14f, 0.12f}, scuff * 0.5f);
}

// Large pale stone slabs with grey veins: a new hospital's hall.
Rgb Marble(float u, float v) {
  const Course c = CourseAt(u, v, 2, 2, 0.5f);
  const float vein = std::abs(std::sin((u * 3.f + 2.f * Fractal(u, v, 3, 95)) * kTau));
  Rgb out = Mix(Rgb{0.78f, 0.78f, 0.76f}, Rgb{0.45f, 0.46f, 0.47f}, Ramp(1.f - vein, 0.85f, 1.f));
  out = Scale(out, 0.92f + 0.1f * Hash(c.col, c.row, 97));
  if (EdgeDistance(c, 2, 2) < 0.003f) out = Scale(out, 0.6f);
  return out;
}

Rgb Carpet(float u, float v) {
  // A worn wine-red runner with a faded border pattern.
  const float fibre = Noise(u * 128.f, v * 128.f, 128, 101) * 0.5f + Noise(u * 64.f, v * 64.f, 64, 103) * 0.5f;
  Rgb c = Scale(Rgb{0.30f, 0.07f, 0.08f}, 0.7f + 0.5f * fibre);
  const float motif = std::abs(std::sin(u * kTau * 8.f) * std::sin(v * kTau * 8.f));
  c = Mix(c, Rgb{0.35f, 0.25f, 0.12f}, Ramp(motif, 0.85f, 0.95f) * 0.6f);
  return Mix(c, Rgb{0.12f, 0.10f, 0.09f}, Ramp(Fractal(u, v, 3, 105), 0.55f, 0.85f) * 0.6f);
}

// A gym's narrow boards in herringbone-free rows of short lengths.
Rgb Parquet(float u, float v) {
  const Course c = CourseAt(u, v, 4, 16, 0.5f);
  Rgb out = Scale(Rgb{0.50f, 0.34f, 0.18f}, 0.75f + 0.35f * Hash(c.col, c.row, 107));
  out = Scale(out, 0.85f + 0.3f * Noise(u * 96.f, v * 8.f, 96, 109));
  if (EdgeDistance(c, 4, 16) < 0.002f) out = Scale(out, 0.4f);
  // A painted court line.
  if (std::abs(u - 0.5f) < 0.012f) out = Mix(out, Rgb{0.70f, 0.62f, 0.18f}, 0.8f);
  return out;
}

// A row of steel locker doors with their vents and handles, dented and rusting at the foot.
Rgb Lockers(float u, float v) {
  constexpr int kDoors = 4;
  const float x = u * kDoors;
  const int door = std::min(static_cast<int>(x), kDoors - 1);
  const float fx = x - static_cast<float>(door);
  const Rgb paint = Hash(door, 0, 111) > 0.5f ? Rgb{0.16f, 0.27f, 0.36f} : Rgb{0.18f, 0.30f, 0.38f};
  Rgb c = Scale(paint, 0.85f + 0.25f * Noise(u * 8.f, v * 64.f, 8, 113));
  if (fx < 0.03f || fx > 0.97f) c = Rgb{0.05f, 0.06f, 0.07f};  // the gap between doors
  const bool vents = v > 0.08f && v < 0.2f && fx > 0.2f && fx < 0.8f && std::fmod(v * 100.f, 2.f) < 0.8f;
  if (vents) c = Scale(c, 0.3f);
  const bool handle = fx > 0.8f && fx < 0.88f && v > 0.45f && v < 0.55f;
  if (handle) c = Rgb{0.55f, 0.55f, 0.52f};
  const float rust = Ramp(v + 0.3f * Fractal(u, v, 4, 115), 0.85f, 1.1f);
  return Mix(c, Rgb{0.30f, 0.14f, 0.06f}, rust * 0.7f);
}

// A dark green slate with the ghosts of wiped-out chalk and a few lines still on it.
Rgb Blackboard(float u, float v) {
  Rgb c = Scale(Rgb{0.07f, 0.14f, 0.10f}, 0.8f + 0.3f * Fractal(u, v, 8, 121));
  const float wiped = Ramp(Fractal(u * 2.f, v, 3, 123), 0.5f, 0.8f);
  c = Mix(c, Rgb{0.25f, 0.30f, 0.27f}, wiped * 0.35f);
  // Lines of scrawl: short strokes along rows.
  const float line = std::fmod(v * 10.f, 1.f);
  const float stroke = Noise(u * 48.f, std::floor(v * 10.f), 48, 125);
  if (line > 0.45f && line < 0.52f && stroke > 0.55f && u > 0.08f && u < 0.8f) c = Rgb{0.70f, 0.72f, 0.68f};
  return c;
}

}  // namespace

void AddHouseSurfaces(std::vector<Surface>& out) {
  out.push_back({"wallpaper", Wallpaper});
  out.push_back({"floorboards", Floorboards});
  out.push_back({"plaster", Plaster});
  out.push_back({"timber", Timber});
  out.push_back({"ward_tiles", WardTiles});
  out.push_back({"blood_tiles", BloodTiles});
  out.push_back({"clean_tiles", CleanTiles});
  out.push_back({"checker", Checker});
  out.push_back({"marble", Marble});
  out.push_back({"carpet", Carpet});
  out.push_back({"parquet", Parquet});
  out.push_back({"lockers", Lockers});
  out.push_back({"blackboard", Blackboard});
}

}  // namespace texgen
