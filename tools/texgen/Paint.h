#pragma once
// What the surface painters share beyond colours and noise (Picture.h): the layout of bricks,
// tiles and planks, and the table of every surface. Every surface is a function of (u, v) in
// 0..1 that wraps at the edges, so it tiles.
#include <functional>
#include <string>
#include <vector>

#include "tools/texgen/Picture.h"

namespace texgen {

constexpr float kTau = 6.2831853f;

// 0 below `from`, 1 above `to`, smooth between.
float Ramp(float value, float from, float to);

// Where (u, v) falls in a wall of `cols` x `rows` bricks or tiles, every other row shifted by
// `shift` of a brick: which one (col, row) and where inside it (fu, fv in 0..1).
struct Course {
  int col, row;
  float fu, fv;
};
Course CourseAt(float u, float v, int cols, int rows, float shift);
// Distance from a point to the nearest edge of its brick, as a share of the whole picture.
float EdgeDistance(const Course& c, int cols, int rows);

using Painter = std::function<Rgb(float u, float v)>;

struct Surface {
  std::string name;  // the picture's file name without ".png"
  Painter paint;
};

// Every surface the game's maps are painted with.
std::vector<Surface> AllSurfaces();

// Each family adds its own.
void AddHouseSurfaces(std::vector<Surface>& out);
void AddBuildingSurfaces(std::vector<Surface>& out);
void AddOutdoorSurfaces(std::vector<Surface>& out);

}  // namespace texgen
