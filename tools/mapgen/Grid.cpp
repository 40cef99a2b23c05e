/*
 * Covers the cells that a test accepts with rectangles that never overlap, scanning row by row and
 * growing one from each cell still uncovered.
 */
#include "tools/mapgen/Grid.h"

namespace mapgen {

std::vector<CellRect> Grid::Rectangles(int width, int depth, const std::function<bool(int x, int z)>& take) const {
  std::vector<CellRect> rects;
  std::vector<bool> used(static_cast<size_t>(width + 1) * static_cast<size_t>(depth + 1), false);
  auto free = [&](int x, int z) {
    return x >= 0 && z >= 0 && x < width && z < depth && !used[static_cast<size_t>(z * width + x)] && take(x, z);
  };
  // With a chunk of 3, a run of 7 cells is cut into widths of 3, 3 and 1; the same limit holds for
  // rows.
  auto longer = [&](int first, int last) { return chunk_ > 0 && last - first + 1 >= chunk_; };
  for (int z = 0; z < depth; ++z)
    for (int x = 0; x < width; ++x) {
      if (!free(x, z)) continue;
      int x1 = x;
      while (!longer(x, x1) && free(x1 + 1, z)) ++x1;
      int z1 = z;
      // A rectangle grows down by whole rows: one refused or covered cell between x and x1 stops
      // it.
      auto rowFree = [&](int cz) {
        for (int cx = x; cx <= x1; ++cx)
          if (!free(cx, cz)) return false;
        return true;
      };
      while (!longer(z, z1) && z1 + 1 < depth && rowFree(z1 + 1)) ++z1;
      for (int cz = z; cz <= z1; ++cz)
        for (int cx = x; cx <= x1; ++cx) used[static_cast<size_t>(cz * width + cx)] = true;
      rects.push_back({x, z, x1, z1});
    }
  return rects;
}

}  // namespace mapgen
