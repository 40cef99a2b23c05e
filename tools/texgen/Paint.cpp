/*
 * Places a point of the picture in a staggered wall and measures how near it is to a joint, which
 * painters use for mortar and per-brick shades. It also gathers the families' surfaces, in a fixed
 * order, into one table.
 */
#include "tools/texgen/Paint.h"

#include <algorithm>
#include <cmath>

namespace texgen {

float Ramp(float value, float from, float to) {
  const float t = std::clamp((value - from) / (to - from), 0.f, 1.f);
  return t * t * (3.f - 2.f * t);
}

Course CourseAt(float u, float v, int cols, int rows, float shift) {
  const float y = v * static_cast<float>(rows);
  const int row = std::min(static_cast<int>(y), rows - 1);
  float x = u * static_cast<float>(cols) + (row % 2 ? shift : 0.f);
  // Brings a shifted row's overhang back to its first brick: with 3 columns, u = 0.9 gives 2.7 +
  // 0.5 = 3.2, which wraps to 0.2 in brick 0.
  x = std::fmod(x, static_cast<float>(cols));
  const int col = std::min(static_cast<int>(x), cols - 1);
  return {col, row, x - static_cast<float>(col), y - static_cast<float>(row)};
}

float EdgeDistance(const Course& c, int cols, int rows) {
  const float across = std::min(c.fu, 1.f - c.fu) / static_cast<float>(cols);
  const float up = std::min(c.fv, 1.f - c.fv) / static_cast<float>(rows);
  return std::min(across, up);
}

std::vector<Surface> AllSurfaces() {
  std::vector<Surface> all;
  AddHouseSurfaces(all);
  AddBuildingSurfaces(all);
  AddOutdoorSurfaces(all);
  return all;
}

}  // namespace texgen
