#pragma once
// Levels made of boxes, for the navigation tests and benchmarks.
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshSource.h"

namespace engine::testing {

// The twelve triangles of an axis-aligned box.
inline void AppendBox(std::vector<Vector3>& out, Vector3 lo, Vector3 hi) {
  const Vector3 c[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z},
                        {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
  constexpr int faces[6][4] = {{0, 1, 2, 3}, {4, 7, 6, 5}, {0, 4, 5, 1}, {1, 5, 6, 2}, {2, 6, 7, 3}, {3, 7, 4, 0}};
  for (const auto& f : faces) out.insert(out.end(), {c[f[0]], c[f[1]], c[f[2]], c[f[0]], c[f[2]], c[f[3]]});
}

inline constexpr float kSlab = 0.2f;  // floor thickness; a floor's top is its height

// A floor slab over [x0, x1] x [z0, z1] with its top at `y` and a stairwell left open.
inline void AppendFloor(std::vector<Vector3>& out, float y, float x0, float x1, float z0, float z1, float holeX0,
                        float holeX1, float holeZ0, float holeZ1) {
  const float b = y - kSlab;
  AppendBox(out, {x0, b, z0}, {holeX0, y, z1});
  AppendBox(out, {holeX1, b, z0}, {x1, y, z1});
  AppendBox(out, {holeX0, b, z0}, {holeX1, y, holeZ0});
  AppendBox(out, {holeX0, b, holeZ1}, {holeX1, y, z1});
}

inline constexpr int kSteps = 15;
inline constexpr float kRise = 0.2f;  // 15 steps climb one 3 m storey
inline constexpr float kTread = 0.3f;

// Solid steps climbing towards +z from `z0` on the floor at `y`, across [x0, x1].
inline void AppendStairs(std::vector<Vector3>& out, float y, float x0, float x1, float z0) {
  for (int i = 0; i < kSteps; ++i) {
    const float z = z0 + kTread * static_cast<float>(i);
    AppendBox(out, {x0, y, z}, {x1, y + kRise * static_cast<float>(i + 1), z + kTread});
  }
}

// The two-storey house the tests walk in. Ground floor and upper floor are 20 x 20 m over
// x, z in [-10, 10]; the upper one is at 3 m. The stairs climb along +z over x in [6, 8] from
// z = -4 to z = 0.5, under an opening in the upper floor. A wall on the ground floor at z = 3
// runs from the west side to x = 4, so the way north is round its east end.
namespace house {
inline constexpr float kUpper = 3.f;
inline constexpr float kStairX0 = 6.f, kStairX1 = 8.f, kStairZ0 = -4.f;
inline constexpr float kStairZ1 = kStairZ0 + kTread * kSteps;
inline constexpr float kWallZ = 3.f, kWallEndX = 4.f;
}  // namespace house

inline NavMeshSource TwoFloorHouse() {
  using namespace house;
  NavMeshSource source;
  auto& t = source.triangles;
  AppendBox(t, {-10.f, -kSlab, -10.f}, {10.f, 0.f, 10.f});
  AppendFloor(t, kUpper, -10.f, 10.f, -10.f, 10.f, kStairX0, kStairX1, kStairZ0, kStairZ1);
  AppendStairs(t, 0.f, kStairX0, kStairX1, kStairZ0);
  AppendBox(t, {-10.f, 0.f, kWallZ - 0.1f}, {kWallEndX, kUpper - kSlab, kWallZ + 0.1f});
  return source;
}

// A wall along x at `z` from x0 to x1, broken by a door gap in the middle.
inline void AppendWallAlongX(std::vector<Vector3>& out, float y, float z, float x0, float x1) {
  const float mid = (x0 + x1) * 0.5f;
  const float top = y + 3.f - kSlab;
  AppendBox(out, {x0, y, z - 0.1f}, {mid - 0.6f, top, z + 0.1f});
  AppendBox(out, {mid + 0.6f, y, z - 0.1f}, {x1, top, z + 0.1f});
}
inline void AppendWallAlongZ(std::vector<Vector3>& out, float y, float x, float z0, float z1) {
  const float mid = (z0 + z1) * 0.5f;
  const float top = y + 3.f - kSlab;
  AppendBox(out, {x - 0.1f, y, z0}, {x + 0.1f, top, mid - 0.6f});
  AppendBox(out, {x - 0.1f, y, mid + 0.6f}, {x + 0.1f, top, z1});
}

// Three storeys of 60 x 40 m (x, z in [0, 60] x [0, 40]), each cut into a 4 x 4 grid of
// rooms joined by doors, with stairs from the ground floor up in the south-west room and from
// the first floor up in the south-east one.
inline constexpr float kLevelWidth = 60.f, kLevelDepth = 40.f;

inline NavMeshSource ThreeFloorLevel() {
  NavMeshSource source;
  auto& t = source.triangles;
  const float stairZ0 = 2.f, stairZ1 = stairZ0 + kTread * kSteps;
  AppendBox(t, {0.f, -kSlab, 0.f}, {kLevelWidth, 0.f, kLevelDepth});
  AppendFloor(t, 3.f, 0.f, kLevelWidth, 0.f, kLevelDepth, 2.f, 4.f, stairZ0, stairZ1);
  AppendFloor(t, 6.f, 0.f, kLevelWidth, 0.f, kLevelDepth, 56.f, 58.f, stairZ0, stairZ1);
  AppendStairs(t, 0.f, 2.f, 4.f, stairZ0);
  AppendStairs(t, 3.f, 56.f, 58.f, stairZ0);
  for (float y : {0.f, 3.f, 6.f}) {
    for (float z : {10.f, 20.f, 30.f})
      for (float x = 0.f; x < kLevelWidth; x += 15.f) AppendWallAlongX(t, y, z, x, x + 15.f);
    for (float x : {15.f, 30.f, 45.f})
      for (float z = 0.f; z < kLevelDepth; z += 10.f) AppendWallAlongZ(t, y, x, z, z + 10.f);
  }
  return source;
}

}  // namespace engine::testing
