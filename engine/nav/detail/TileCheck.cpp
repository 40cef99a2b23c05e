/*
 * Walks a raw tile from its header down and stops at the first thing wrong, which comes back as
 * text. The order matters: the header's counts are bounded and matched to the tile's size first,
 * and only then are the array offsets worked out from them used to read anything. Vertices come
 * next, then polygons with their detail meshes, then the bounding-volume tree and off-mesh
 * connections. No state is kept between calls, and the tile is only read.
 */
#include "engine/nav/detail/TileCheck.h"

#include <recastnavigation/DetourNavMesh.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include <fmt/format.h>

namespace engine {

namespace {

// Far above any tile the build makes, far below what would overflow the size sums.
constexpr int kMaxCount = 1 << 20;

// Rounds up to a multiple of four: 5 becomes 8, while 8 stays 8.
constexpr uint64_t Align4(uint64_t size) { return (size + 3) & ~uint64_t{3}; }

// The parts of a tile in the order Detour lays them out, each 4-byte aligned.
struct Layout {
  // Byte offsets from the start of the tile; `end` is the size the whole tile must have.
  uint64_t verts = 0, polys = 0, links = 0, detailMeshes = 0, detailVerts = 0, detailTris = 0, bvTree = 0,
           offMeshCons = 0, end = 0;
};

// Needs counts already known not to be negative, since a negative one would turn into a huge
// unsigned number here. Each offset is the one before plus that array's padded size, so 5 vertices
// put the polygons 60 bytes after `verts`. The sums are 64-bit so that large counts cannot wrap to
// a small, plausible size.
Layout LayoutOf(const dtMeshHeader& h) {
  Layout at;
  at.verts = Align4(sizeof(dtMeshHeader));
  at.polys = at.verts + Align4(uint64_t{sizeof(float)} * 3 * h.vertCount);
  at.links = at.polys + Align4(uint64_t{sizeof(dtPoly)} * h.polyCount);
  at.detailMeshes = at.links + Align4(uint64_t{sizeof(dtLink)} * h.maxLinkCount);
  at.detailVerts = at.detailMeshes + Align4(uint64_t{sizeof(dtPolyDetail)} * h.detailMeshCount);
  at.detailTris = at.detailVerts + Align4(uint64_t{sizeof(float)} * 3 * h.detailVertCount);
  at.bvTree = at.detailTris + Align4(uint64_t{4} * h.detailTriCount);
  at.offMeshCons = at.bvTree + Align4(uint64_t{sizeof(dtBVNode)} * h.bvNodeCount);
  at.end = at.offMeshCons + Align4(uint64_t{sizeof(dtOffMeshConnection)} * h.offMeshConCount);
  return at;
}

// Element `index` of the array at `offset`, copied out so the tile's alignment does not matter.
template <class T>
T Element(std::span<const unsigned char> tile, uint64_t offset, int index) {
  // No bounds check here: callers keep `index` below the count that LayoutOf used for this array.
  T value;
  std::memcpy(&value, tile.data() + offset + uint64_t{sizeof(T)} * static_cast<uint64_t>(index), sizeof(T));
  return value;
}

// Metres: far beyond any map, near enough that Detour's squared distances stay finite.
constexpr float kFarthest = 1e6f;

bool AllNear(std::span<const unsigned char> tile, uint64_t offset, uint64_t count) {
  for (uint64_t i = 0; i < count; ++i) {
    float f;
    std::memcpy(&f, tile.data() + offset + i * sizeof(float), sizeof f);
    // Written as a negated <= so that NaN, which fails every comparison, is refused along with
    // infinities and far values.
    if (!(std::fabs(f) <= kFarthest)) return false;
  }
  return true;
}

std::optional<std::string> CheckHeader(const dtMeshHeader& h, uint64_t size, int maxPolys) {
  if (h.magic != DT_NAVMESH_MAGIC) return "its magic is not Detour's";
  if (h.version != DT_NAVMESH_VERSION) return fmt::format("its version is {}, not {}", h.version, DT_NAVMESH_VERSION);
  // Runs before any arithmetic on the counts: with each at most 2^20, the int sums and products
  // below cannot overflow.
  for (int count : {h.polyCount, h.vertCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount, h.detailTriCount,
                    h.bvNodeCount, h.offMeshConCount, h.offMeshBase})
    if (count < 0 || count > kMaxCount) return fmt::format("a count of {} is out of range", count);
  if (h.polyCount > maxPolys) return fmt::format("{} polygons are more than a tile holds ({})", h.polyCount, maxPolys);
  // Polygon corners are 16-bit indices.
  if (h.vertCount > 0xffff) return fmt::format("{} vertices are more than a polygon can index", h.vertCount);
  // The ground polygons come first, then one polygon per off-mesh connection.
  if (h.offMeshBase + h.offMeshConCount != h.polyCount) return "its off-mesh connections are not its last polygons";
  // CheckDetail reads one detail mesh for each ground polygon, by the polygon's own index, so
  // there must be at least that many.
  if (h.detailMeshCount < h.offMeshBase) return "some polygons have no detail mesh";
  // A binary tree with one polygon per leaf has 2n - 1 nodes, so 10 polygons need 19 and up to 20
  // are let through.
  if (h.bvNodeCount > 2 * h.polyCount) return "its bounding-volume tree is larger than its polygons need";
  const float floats[] = {h.walkableHeight, h.walkableRadius, h.walkableClimb, h.bmin[0], h.bmin[1],
                          h.bmin[2],        h.bmax[0],        h.bmax[1],       h.bmax[2], h.bvQuantFactor};
  for (float f : floats)
    if (!std::isfinite(f)) return "its header holds a value that is not a number";
  if (h.bmin[0] > h.bmax[0] || h.bmin[1] > h.bmax[1] || h.bmin[2] > h.bmax[2]) return "its bounds are inside out";
  // Exact equality, not just large enough: from here on, any element with an index below its count
  // lies inside the tile.
  const uint64_t expected = LayoutOf(h).end;
  if (expected != size) return fmt::format("its header asks for {} bytes, but it has {}", expected, size);
  return std::nullopt;
}

// Detour finds the nearest point of a polygon on the boundary edges of its detail triangles and
// reads through a null pointer when there is none.
std::optional<std::string> CheckDetail(std::span<const unsigned char> tile, const dtMeshHeader& h, const Layout& at,
                                       int polygon, int corners) {
  // The bases are 32-bit, so the sums below are widened first; otherwise a base near the top of
  // the range would wrap round and pass.
  const auto detail = Element<dtPolyDetail>(tile, at.detailMeshes, polygon);
  if (uint64_t{detail.vertBase} + detail.vertCount > static_cast<uint64_t>(h.detailVertCount) ||
      uint64_t{detail.triBase} + detail.triCount > static_cast<uint64_t>(h.detailTriCount))
    return fmt::format("the detail mesh of polygon {} lies outside the tile", polygon);
  // The fourth byte of a detail triangle holds two flag bits for each of its three edges, hence
  // the shifts by 2 and 4.
  constexpr int kAnyBoundaryEdge =
      DT_DETAIL_EDGE_BOUNDARY | DT_DETAIL_EDGE_BOUNDARY << 2 | DT_DETAIL_EDGE_BOUNDARY << 4;
  bool boundary = false;
  for (unsigned t = 0; t < detail.triCount; ++t) {
    const unsigned char* triangle = tile.data() + at.detailTris + 4 * (uint64_t{detail.triBase} + t);
    // Indices below `corners` name the polygon's own corners and the rest its detail vertices:
    // with 4 corners and 2 detail vertices, 0 to 5 are valid and 6 is not.
    for (int k = 0; k < 3; ++k)
      if (triangle[k] >= corners + detail.vertCount)
        return fmt::format("a detail triangle of polygon {} names a vertex it does not have", polygon);
    boundary = boundary || (triangle[3] & kAnyBoundaryEdge) != 0;
  }
  // Also catches a detail mesh with no triangles at all, as the loop then never sets `boundary`.
  if (!boundary) return fmt::format("the detail mesh of polygon {} has no boundary edge", polygon);
  return std::nullopt;
}

std::optional<std::string> CheckPolys(std::span<const unsigned char> tile, const dtMeshHeader& h, const Layout& at) {
  for (int i = 0; i < h.polyCount; ++i) {
    const auto poly = Element<dtPoly>(tile, at.polys, i);
    const bool offMesh = poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION;
    // CheckHeader has made offMeshBase the first off-mesh index, so type and position must agree
    // both ways.
    if (offMesh != (i >= h.offMeshBase)) return fmt::format("polygon {} is of the wrong type", i);
    // Has to come before the corner loop, because `verts` and `neis` are fixed arrays of
    // DT_VERTS_PER_POLYGON entries.
    if (poly.vertCount > DT_VERTS_PER_POLYGON || poly.vertCount < (offMesh ? 2 : 3))
      return fmt::format("polygon {} has {} corners", i, poly.vertCount);
    for (int j = 0; j < poly.vertCount; ++j) {
      if (poly.verts[j] >= h.vertCount) return fmt::format("polygon {} names vertex {}", i, poly.verts[j]);
      const unsigned short nei = poly.neis[j];
      // With DT_EXT_LINK set, the low byte is a side, 0 to 7 or 0xff. Otherwise it is the
      // neighbour's index plus one, with 0 for none, so equal to polyCount is still valid: of 10
      // polygons, 10 names the last.
      if ((nei & DT_EXT_LINK) ? (nei & 0xff) > 7 && (nei & 0xff) != 0xff : nei > h.polyCount)
        return fmt::format("polygon {} names neighbour {:#x}", i, nei);
    }
    // Off-mesh connections have no surface, and their indices may run past the detail meshes.
    if (offMesh) continue;
    if (auto why = CheckDetail(tile, h, at, i, poly.vertCount)) return why;
  }
  return std::nullopt;
}

std::optional<std::string> CheckLinksAndTree(std::span<const unsigned char> tile, const dtMeshHeader& h,
                                             const Layout& at) {
  for (int i = 0; i < h.bvNodeCount; ++i) {
    const auto node = Element<dtBVNode>(tile, at.bvTree, i);
    if (node.i >= h.polyCount) return fmt::format("bounding-volume node {} names polygon {}", i, node.i);
    // A node with a negative `i` is no leaf: -i is how many nodes a query skips when it misses the
    // box. In a tree of 12 nodes, -12 passes and -13 does not.
    if (node.i < 0 && node.i < -h.bvNodeCount) return fmt::format("bounding-volume node {} escapes the tree", i);
  }
  for (int i = 0; i < h.offMeshConCount; ++i) {
    const auto con = Element<dtOffMeshConnection>(tile, at.offMeshCons, i);
    // Connections and their polygons run in step: with offMeshBase 10, connection 2 must name
    // polygon 12.
    if (con.poly != h.offMeshBase + i) return fmt::format("off-mesh connection {} names polygon {}", i, con.poly);
    for (float f : con.pos)
      if (!std::isfinite(f)) return fmt::format("off-mesh connection {} has a place that is not a number", i);
    if (!std::isfinite(con.rad)) return fmt::format("off-mesh connection {} has a radius that is not a number", i);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckTile(std::span<const unsigned char> tile, int maxPolys) {
  // The header is copied out whole below, so a shorter tile must be turned away before that.
  if (tile.size() < sizeof(dtMeshHeader)) return "it is shorter than its header";
  dtMeshHeader header;
  std::memcpy(&header, tile.data(), sizeof header);
  if (auto why = CheckHeader(header, tile.size(), maxPolys)) return why;
  const Layout at = LayoutOf(header);
  // Three floats to a vertex. The header has passed by now, so both arrays are known to lie within
  // the tile.
  if (!AllNear(tile, at.verts, uint64_t{3} * header.vertCount) ||
      !AllNear(tile, at.detailVerts, uint64_t{3} * header.detailVertCount))
    return "a vertex is not a number or lies far outside any map";
  if (auto why = CheckPolys(tile, header, at)) return why;
  return CheckLinksAndTree(tile, header, at);
}

}  // namespace engine
