#pragma once
// Where cells lie in the world, and the boxes that cover runs of them.
#include <functional>
#include <vector>

namespace mapgen {

struct Box {
  float x0, y0, z0, x1, y1, z1;  // world corners, min then max
};

// A rectangle of cells, both corners included; x runs east, z runs south (rows).
struct CellRect {
  int x0, z0, x1, z1;
  int Width() const { return x1 - x0 + 1; }
  int Depth() const { return z1 - z0 + 1; }
};

// The plan's cells in the world: north at +Z, a cell's south-west corner at (X(x), Z(z)).
class Grid {
 public:
  Grid(float cell, int depth, int chunk) : cell_(cell), depth_(depth), chunk_(chunk) {}

  float Cell() const { return cell_; }
  float X(int x) const { return static_cast<float>(x) * cell_; }
  float Z(int z) const { return static_cast<float>(depth_ - 1 - z) * cell_; }
  float CentreX(int x) const { return X(x) + cell_ / 2; }
  float CentreZ(int z) const { return Z(z) + cell_ / 2; }

  // Greedy merge over a width x depth plan: grow right, then down, over cells not yet covered,
  // no further than the chunk size.
  std::vector<CellRect> Rectangles(int width, int depth, const std::function<bool(int x, int z)>& take) const;
  Box BoxOf(const CellRect& r, float y0, float y1) const {
    return {X(r.x0), y0, Z(r.z1), X(r.x1) + cell_, y1, Z(r.z0) + cell_};
  }

 private:
  float cell_;
  int depth_;
  int chunk_;  // 0: unlimited
};

}  // namespace mapgen
