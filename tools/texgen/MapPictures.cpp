/*
 * Paints a small preview picture for each map by casting one ray per point into a simple
 * box-shaped scene. WriteMapPictures builds the surface list once, and Write resolves a look's
 * surface names into a Scene that borrows from that list. Picture turns image coordinates into a
 * ray and passes it to Look, or to Boarded for a closed map, then darkens the edges. The surface
 * list has to outlive every Scene, because scenes hold bare pointers into it.
 */
#include "tools/texgen/MapPictures.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/texgen/Paint.h"

namespace texgen {

namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 160;
constexpr float kAspect = static_cast<float>(kWidth) / static_cast<float>(kHeight);

enum class Shape { Corridor, Street, Open, Boarded };

// One map's appearance. `key` also becomes part of the file name, and the surface names must match
// those in AllSurfaces() exactly, or the part is painted plain grey.
struct MapLook {
  std::string_view key;
  Shape shape;
  std::string_view wall, floor, ceiling;  // surface names; the ceiling only indoors
  Rgb light;                              // the lamp's colour and strength
  Rgb fog;
  float fogDensity;  // per metre
};

// Built on the first call and kept until the program ends, so references to its entries stay
// valid.
const std::vector<MapLook>& Looks() {
  static const std::vector<MapLook> looks{
      {"MANSION", Shape::Corridor, "wallpaper", "floorboards", "plaster", {1.3f, 0.95f, 0.6f}, {0.04f, 0.03f, 0.03f}, 0.12f},
      {"HOSPITAL", Shape::Corridor, "ward_tiles", "clean_tiles", "plaster", {0.8f, 1.f, 0.95f}, {0.03f, 0.05f, 0.05f}, 0.1f},
      {"HOSPITALv2", Shape::Corridor, "blood_tiles", "ward_tiles", "plaster", {1.f, 0.9f, 0.8f}, {0.05f, 0.03f, 0.03f}, 0.12f},
      {"FOREST", Shape::Open, "gravestone", "forest_floor", "", {0.5f, 0.6f, 0.9f}, {0.1f, 0.13f, 0.2f}, 0.16f},
      {"Factory", Shape::Street, "red_brick", "snow", "", {0.8f, 0.85f, 1.f}, {0.2f, 0.21f, 0.25f}, 0.12f},
      {"Schoolv2", Shape::Corridor, "timber", "parquet", "timber", {0.9f, 0.8f, 0.7f}, {0.03f, 0.04f, 0.08f}, 0.12f},
      {"garge", Shape::Boarded, "concrete", "asphalt", "", {0.9f, 0.4f, 0.3f}, {0.03f, 0.02f, 0.02f}, 0.1f},
      {"MonsterHospital", Shape::Corridor, "blood_tiles", "clean_tiles", "plaster", {1.3f, 0.35f, 0.3f}, {0.06f, 0.01f, 0.01f}, 0.14f},
      {"MonsterCastle", Shape::Corridor, "castle_stone", "castle_stone", "castle_stone", {1.4f, 0.75f, 0.35f}, {0.04f, 0.03f, 0.03f}, 0.1f},
      {"DesertedForest", Shape::Open, "bark", "dead_earth", "", {0.6f, 0.6f, 0.6f}, {0.3f, 0.3f, 0.3f}, 0.3f},
      {"OldVillage", Shape::Street, "timber", "cobbles", "", {1.3f, 0.8f, 0.45f}, {0.06f, 0.05f, 0.06f}, 0.1f},
      {"SkullsVillage", Shape::Open, "bone", "dead_earth", "", {1.2f, 0.45f, 0.25f}, {0.25f, 0.04f, 0.03f}, 0.22f},
      {"TheNewHospital", Shape::Corridor, "clean_tiles", "checker", "plaster", {0.85f, 0.95f, 1.f}, {0.02f, 0.03f, 0.04f}, 0.1f},
      {"MilitaryDistrict", Shape::Street, "camouflage", "asphalt", "", {0.85f, 0.95f, 0.8f}, {0.06f, 0.07f, 0.06f}, 0.12f},
      {"oldcity", Shape::Street, "dark_brick", "asphalt", "", {1.3f, 0.7f, 0.3f}, {0.05f, 0.04f, 0.04f}, 0.1f},
  };
  return looks;
}

// The maps still to come: ten numbered ones.
constexpr int kNumberedMaps = 10;

// The pointer leads into `surfaces` itself, so it dangles if the vector is destroyed or
// reallocated. Null means no surface has that name, which Paint accepts.
const Painter* SurfaceNamed(const std::vector<Surface>& surfaces, std::string_view name) {
  const auto found = std::ranges::find(surfaces, name, &Surface::name);
  return found == surfaces.end() ? nullptr : &found->paint;
}

float Wrap(float t) { return t - std::floor(t); }

Rgb Paint(const Painter* surface, float u, float v) {
  return surface ? (*surface)(Wrap(u), Wrap(v)) : Rgb{0.2f, 0.2f, 0.2f};
}

struct Scene {
  const MapLook& look;
  const Painter* wall;
  const Painter* floor;
  const Painter* ceiling;
};

constexpr float kHalfWidth = 1.f, kFloor = 0.6f, kCeiling = 0.8f, kBack = 7.f;

// The night sky over open ground and streets: dark, lit by fog near the horizon, a pale moon.
Rgb Sky(const Scene& scene, float x, float y) {
  // The moon is a disc of radius 0.09 whose rim fades over 1/60 of a unit.
  const float moon = std::clamp((0.09f - std::hypot(x - 0.75f, y - 0.42f)) * 60.f, 0.f, 1.f);
  const Rgb high{0.01f, 0.012f, 0.02f};
  const Rgb glow{scene.look.fog.r * 2.5f + 0.04f, scene.look.fog.g * 2.5f + 0.04f, scene.look.fog.b * 2.5f + 0.06f};
  Rgb sky = Mix(glow, high, std::clamp(y * 1.3f, 0.f, 1.f));
  return Mix(sky, Scale(Rgb{0.9f, 0.9f, 0.8f}, 0.8f), moon);
}

// Trunks, stones or stakes standing against the sky: a column whose hash says so holds one.
std::optional<Rgb> Silhouette(const Scene& scene, float x, float y) {
  const float columns = 12.f;
  // Adding kAspect keeps the column number positive, as x stays within -0.96..0.96. At x = 0 this
  // is 19.2, so column 19, a fifth of the way across. Presence, height and width are hashed from
  // the column alone, so all points of one column agree on its shape.
  const int column = static_cast<int>(std::floor((x + kAspect) * columns));
  if (Hash(column, 7, 11) < 0.6f) return std::nullopt;
  const float height = 0.08f + Hash(column, 3, 11) * 0.5f;
  const float inColumn = Wrap((x + kAspect) * columns);
  if (y > height || std::abs(inColumn - 0.5f) > 0.08f + 0.12f * Hash(column, 5, 11)) return std::nullopt;
  const Rgb bark = Paint(scene.wall, inColumn * 0.3f, y);
  return Mix(Scale(bark, 0.12f), scene.look.fog, 0.3f);
}

// What the eye at the origin sees through (x, y) on the picture plane at depth 1: the nearest
// surface, its depth, or the sky when there is none.
Rgb Look(const Scene& scene, float x, float y) {
  const Shape shape = scene.look.shape;
  const bool walls = shape == Shape::Corridor || shape == Shape::Street;
  // Depth starts at the far wall, and each test below replaces it only with something nearer. For
  // x = 0.8, y = -0.3 the floor lies at 0.6 / 0.3 = 2 and the side wall at 1 / 0.8 = 1.25, so the
  // wall wins.
  float depth = kBack;
  Rgb colour = Paint(scene.wall, x * kBack * 0.25f, y * kBack * 0.25f);  // the far wall
  if (shape != Shape::Corridor && y > 0.f) {
    // The sky counts as twice as far as the back wall, so a street's side walls can still cover
    // it, and the fog step below can recognise it by this depth.
    depth = kBack * 2.f;
    colour = Sky(scene, x, y);
    if (shape == Shape::Open)
      if (auto standing = Silhouette(scene, x, y)) colour = *standing;
  }
  // The sign test comes first because it also keeps the division away from zero; the wall and
  // ceiling tests do the same.
  if (y < 0.f && kFloor / -y < depth) {
    depth = kFloor / -y;
    colour = Paint(scene.floor, x * depth * 0.35f, depth * 0.35f);
  }
  if (walls && std::abs(x) > 0.f && kHalfWidth / std::abs(x) < depth) {
    depth = kHalfWidth / std::abs(x);
    colour = Paint(scene.wall, depth * 0.3f, y * depth * 0.3f);
  }
  if (shape == Shape::Corridor && y > 0.f && kCeiling / y < depth) {
    depth = kCeiling / y;
    colour = Paint(scene.ceiling, x * depth * 0.3f, depth * 0.3f);
  }
  // A lamp hangs halfway down: its pool of light fades with distance, then the fog closes in.
  const float toLamp = std::hypot(x * depth, (y * depth - 0.3f), depth - 3.f);
  // Light never drops below 0.18 and peaks at 1.78 beside the lamp, which hangs at height 0.3,
  // depth 3.
  const float lit = 0.18f + 1.6f / (1.f + toLamp * toLamp);
  const Rgb lamp = scene.look.light;
  colour = {colour.r * lamp.r * lit, colour.g * lamp.g * lit, colour.b * lamp.b * lit};
  // Sky and silhouettes are left out because both have already mixed in the fog colour. Elsewhere
  // fog grows with depth: at density 0.12 the far wall, 7 away, is about 57% fog.
  if (depth < kBack * 2.f) colour = Mix(colour, scene.look.fog, 1.f - std::exp(-scene.look.fogDensity * depth));
  return colour;
}

// Planks nailed across a dark doorway.
Rgb Boarded(const Scene& scene, float x, float y) {
  Rgb colour = Scale(Paint(scene.wall, x * 0.8f, y * 0.8f), 0.35f);
  if (std::abs(x) < 0.55f && y > -0.9f && y < 0.75f) colour = {0.01f, 0.01f, 0.012f};
  // Each plank is its height at x = 0 and its slope. The first one's centre line rises from 0.4 in
  // the middle to 0.46 at x = 0.5.
  const float planks[][2] = {{0.4f, 0.12f}, {0.f, -0.1f}, {-0.45f, 0.08f}};
  for (const auto& plank : planks) {
    const float across = std::abs(y - (plank[0] + plank[1] * x));
    if (across < 0.09f && std::abs(x) < 0.8f) {
      // A Scene carries no plank surface, so a separate list is built the first time a point falls
      // on a plank, then reused for every later point and picture.
      static const std::vector<Surface> surfaces = AllSurfaces();
      colour = Scale(Paint(SurfaceNamed(surfaces, "timber"), x * 0.6f, across * 3.f), 0.7f);
    }
  }
  return Mix(colour, scene.look.fog, 0.2f);
}

Rgba Picture(const Scene& scene, float u, float v) {
  // Flips v so that y points up, and scales the view to x within ±0.96 and y within ±0.6. Sky,
  // Silhouette and Boarded place their shapes by these ranges.
  const float x = (u - 0.5f) * 2.f * kAspect * 0.6f, y = (0.5f - v) * 2.f * 0.6f;
  Rgb colour = scene.look.shape == Shape::Boarded ? Boarded(scene, x, y) : Look(scene, x, y);
  // The edges sink into the dark, and a little grain keeps it from looking drawn.
  const float edge = std::hypot((u - 0.5f) * 1.6f, (v - 0.5f) * 1.9f);
  // Hashing the pixel's own indices gives every point within one pixel the same grain, between
  // 0.92 and 1.08 for a hash in 0..1.
  const float grain = 0.92f + 0.16f * Hash(static_cast<int>(u * kWidth), static_cast<int>(v * kHeight), 5);
  // At the corners edge² is about 1.54, which takes the factor below zero, so the clamp is needed
  // to end in black instead of negative colour.
  colour = Scale(colour, std::clamp(1.f - edge * edge * 0.7f, 0.f, 1.f) * grain);
  return {colour, 1.f};
}

bool Write(const std::filesystem::path& folder, const std::vector<Surface>& surfaces, const MapLook& look,
           const std::string& key) {
  // The Scene refers to `look` and `surfaces` without copying them, and the painter below refers
  // to the Scene, so all three must last until WritePng returns.
  const Scene scene{look, SurfaceNamed(surfaces, look.wall), SurfaceNamed(surfaces, look.floor),
                    SurfaceNamed(surfaces, look.ceiling)};
  return WritePng(folder / ("map_" + key + ".png"), kWidth, kHeight,
                  [&scene](float u, float v) { return Picture(scene, u, v); });
}

}  // namespace

bool WriteMapPictures(const std::filesystem::path& folder) {
  const std::vector<Surface> surfaces = AllSurfaces();
  for (const MapLook& look : Looks())
    if (!Write(folder, surfaces, look, std::string(look.key))) return false;
  // The result is dereferenced directly, so Looks() must keep an entry with this key; rename both
  // together.
  const MapLook& boarded = *std::ranges::find(Looks(), std::string_view("garge"), &MapLook::key);
  // Writes map_Map1.png to map_Map10.png, all with the same boarded look. As in the loop above,
  // the first failure ends the run and returns false.
  for (int map = 1; map <= kNumberedMaps; ++map)
    if (!Write(folder, surfaces, boarded, "Map" + std::to_string(map))) return false;
  return true;
}

}  // namespace texgen
