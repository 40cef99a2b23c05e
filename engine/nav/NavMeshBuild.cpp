// Recast's voxel pipeline, one tile at a time: rasterise the triangles under the tile, keep the
// spans an agent fits on, carve its radius off walls and ledges, and turn what is left into
// convex polygons that Detour links across tile edges.
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/core/Report.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/detail/NavMeshImpl.h"

namespace engine {

namespace {

// Detour polygon references are 32 bits, of which at least 10 must tell reused slots apart.
constexpr int kAddressBits = 22;
constexpr int kMaxTileBits = 12;
constexpr int kMaxVertsPerPolygon = 6;

class BuildLog final : public rcContext {
 public:
  BuildLog() : rcContext(true) {}

 protected:
  void doLog(const rcLogCategory category, const char* msg, const int len) override {
    const std::string_view text(msg, static_cast<size_t>(std::max(len, 0)));
    if (category == RC_LOG_ERROR)
      Report("navigation build").Error("{}", text);
    else if (category == RC_LOG_WARNING)
      Report("navigation build").Warning("{}", text);
    else
      spdlog::debug("navigation build: {}", text);
  }
};

template <class T, void (*Free)(T*)>
struct RecastDeleter {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastDeleter<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, RecastDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, RecastDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastDeleter<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, RecastDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// The usable triangles as Recast takes them, with their areas and bounds.
struct Soup {
  std::vector<float> verts;  // 9 floats a triangle
  std::vector<unsigned char> areas;
  float bmin[3] = {0.f, 0.f, 0.f};
  float bmax[3] = {0.f, 0.f, 0.f};

  int TriangleCount() const { return static_cast<int>(areas.size()); }
};

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Soup MakeSoup(const std::vector<Vector3>& triangles, float maxSlope) {
  Soup soup;
  if (triangles.size() % 3 != 0)
    Report("navigation")
        .Error("{} corners do not make whole triangles; the last {} are left out", triangles.size(),
               triangles.size() % 3);
  const float walkableNormalY = std::cos(maxSlope * kDeg2Rad);
  size_t dropped = 0;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vector3 a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    if (!IsFinite(a) || !IsFinite(b) || !IsFinite(c)) {
      ++dropped;
      continue;
    }
    // Either winding: a floor facing down is still a floor.
    const Vector3 normal = Vector3::Cross(b - a, c - a).Normalized();
    soup.areas.push_back(std::abs(normal.y) >= walkableNormalY ? RC_WALKABLE_AREA : RC_NULL_AREA);
    for (Vector3 v : {a, b, c}) soup.verts.insert(soup.verts.end(), {v.x, v.y, v.z});
  }
  if (dropped > 0) Report("navigation").Error("{} triangles with non-finite corners are left out", dropped);
  if (!soup.verts.empty())
    rcCalcBounds(soup.verts.data(), static_cast<int>(soup.verts.size() / 3), soup.bmin, soup.bmax);
  return soup;
}

// The voxel settings every tile shares; the tile's size and bounds come later.
rcConfig BaseConfig(const NavMeshSettings& s) {
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.maxSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  cfg.maxEdgeLen = static_cast<int>(12.f / s.cellSize);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = kMaxVertsPerPolygon;
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.detailSampleDist = s.cellSize * 3.f;
  cfg.detailSampleMaxError = s.cellHeight;
  return cfg;
}

// The triangles whose footprint touches the tile, with their areas.
void TrianglesUnder(const Soup& soup, const float bmin[3], const float bmax[3], std::vector<float>& verts,
                    std::vector<unsigned char>& areas) {
  verts.clear();
  areas.clear();
  for (int t = 0; t < soup.TriangleCount(); ++t) {
    const float* v = &soup.verts[static_cast<size_t>(t) * 9];
    const float minX = std::min({v[0], v[3], v[6]}), maxX = std::max({v[0], v[3], v[6]});
    const float minZ = std::min({v[2], v[5], v[8]}), maxZ = std::max({v[2], v[5], v[8]});
    if (maxX < bmin[0] || minX > bmax[0] || maxZ < bmin[2] || minZ > bmax[2]) continue;
    verts.insert(verts.end(), v, v + 9);
    areas.push_back(soup.areas[static_cast<size_t>(t)]);
  }
}

// Recast's own ledge filter also drops a span whose reachable neighbours differ by more than a
// climb. On stairs whose steps rise half a climb that test sits on the boundary, and voxel rounding
// tips whole flights out of the mesh depending on the storey's height. Here only real drops make
// a ledge; ground too steep to walk is already out by its triangles' slope.
void FilterLedges(const rcConfig& cfg, rcHeightfield& solid) {
  constexpr int kOpen = 0xffff;  // no ceiling
  const int w = solid.width, h = solid.height;
  // Deepest drop from a span standing at `bottom` under `top` into the column at (x, z).
  auto dropInto = [&](int x, int z, int bottom, int top) {
    if (x < 0 || z < 0 || x >= w || z >= h) return -cfg.walkableClimb - bottom;
    int drop = kOpen;
    int floor = -cfg.walkableClimb;  // the space under the column's lowest span
    for (const rcSpan* n = solid.spans[x + z * w];; n = n->next) {
      const int ceiling = n ? static_cast<int>(n->smin) : kOpen;
      if (std::min(top, ceiling) - std::max(bottom, floor) > cfg.walkableHeight) drop = std::min(drop, floor - bottom);
      if (!n) return drop;
      floor = static_cast<int>(n->smax);
    }
  };
  for (int z = 0; z < h; ++z) {
    for (int x = 0; x < w; ++x) {
      for (rcSpan* s = solid.spans[x + z * w]; s; s = s->next) {
        if (s->area == RC_NULL_AREA) continue;
        const int bottom = static_cast<int>(s->smax);
        const int top = s->next ? static_cast<int>(s->next->smin) : kOpen;
        int drop = kOpen;
        for (int dir = 0; dir < 4; ++dir)
          drop = std::min(drop, dropInto(x + rcGetDirOffsetX(dir), z + rcGetDirOffsetY(dir), bottom, top));
        if (drop < -cfg.walkableClimb) s->area = RC_NULL_AREA;
      }
    }
  }
}

// Voxels to a region-partitioned compact heightfield; null when the tile has nothing walkable.
CompactHeightfield Voxelise(BuildLog& log, const rcConfig& cfg, const std::vector<float>& verts,
                            const std::vector<unsigned char>& areas) {
  Heightfield solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&log, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return nullptr;
  if (!rcRasterizeTriangles(&log, verts.data(), areas.data(), static_cast<int>(areas.size()), *solid,
                            cfg.walkableClimb))
    return nullptr;
  rcFilterLowHangingWalkableObstacles(&log, cfg.walkableClimb, *solid);
  FilterLedges(cfg, *solid);
  rcFilterWalkableLowHeightSpans(&log, cfg.walkableHeight, *solid);

  CompactHeightfield compact(rcAllocCompactHeightfield());
  if (!compact || !rcBuildCompactHeightfield(&log, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact))
    return nullptr;
  if (!rcErodeWalkableArea(&log, cfg.walkableRadius, *compact)) return nullptr;
  // Watershed regions make the fewest, roundest polygons, which keeps path searches short.
  if (!rcBuildDistanceField(&log, *compact)) return nullptr;
  if (!rcBuildRegions(&log, *compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return nullptr;
  return compact;
}

// Detour's data for one tile, allocated with dtAlloc; null when the tile is empty or fails.
unsigned char* MakeTileData(BuildLog& log, const rcConfig& cfg, const NavMeshSettings& s, int tileX, int tileZ,
                            const std::vector<float>& verts, const std::vector<unsigned char>& areas, int& size) {
  CompactHeightfield compact = Voxelise(log, cfg, verts, areas);
  if (!compact) return nullptr;
  ContourSet contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&log, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
    return nullptr;
  PolyMesh polys(rcAllocPolyMesh());
  if (!polys || !rcBuildPolyMesh(&log, *contours, cfg.maxVertsPerPoly, *polys)) return nullptr;
  if (polys->npolys == 0) return nullptr;
  if (polys->nverts >= 0xffff) {
    return Report("navigation")
        .Fail(nullptr, "tile ({}, {}) has too many vertices; make the tiles smaller", tileX, tileZ);
  }
  PolyMeshDetail detail(rcAllocPolyMeshDetail());
  if (!detail ||
      !rcBuildPolyMeshDetail(&log, *polys, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
    return nullptr;
  for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

  dtNavMeshCreateParams params{};
  params.verts = polys->verts;
  params.vertCount = polys->nverts;
  params.polys = polys->polys;
  params.polyAreas = polys->areas;
  params.polyFlags = polys->flags;
  params.polyCount = polys->npolys;
  params.nvp = polys->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.maxClimb;
  params.tileX = tileX;
  params.tileY = tileZ;
  rcVcopy(params.bmin, polys->bmin);
  rcVcopy(params.bmax, polys->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    return Report("navigation").Fail(nullptr, "tile ({}, {}) cannot be packed", tileX, tileZ);
  }
  return data;
}

}  // namespace

DetourMesh MakeTiledMesh(const float origin[3], float tileWidth, float tileDepth, int tileCount) {
  const int tileBits = std::bit_width(std::bit_ceil(static_cast<unsigned>(std::max(tileCount, 1)))) - 1;
  if (tileBits > kMaxTileBits) {
    return Report("navigation")
        .Fail(nullptr, "{} tiles are more than a mesh can address; make the tiles larger", tileCount);
  }
  dtNavMeshParams params{};
  rcVcopy(params.orig, origin);
  params.tileWidth = tileWidth;
  params.tileHeight = tileDepth;
  params.maxTiles = std::max(tileCount, 1);
  params.maxPolys = 1 << (kAddressBits - tileBits);
  DetourMesh mesh(dtAllocNavMesh());
  if (!mesh || dtStatusFailed(mesh->init(&params))) {
    return Report("navigation").Fail(nullptr, "cannot make a mesh of {} tiles", tileCount);
  }
  return mesh;
}

namespace {

// How a level is cut into tiles, and the voxel bounds every tile shares but its place.
struct TileGrid {
  int tilesX = 0;
  int tilesZ = 0;
  float width = 0.f;  // m
  float depth = 0.f;
};

// Nothing (logged) for a level too large to voxelise.
std::optional<TileGrid> LayTiles(const Soup& soup, const NavMeshSettings& settings, rcConfig& cfg) {
  constexpr float kMaxCells = float{1 << 24};  // along a side: far past any level
  if ((soup.bmax[0] - soup.bmin[0]) / cfg.cs > kMaxCells || (soup.bmax[2] - soup.bmin[2]) / cfg.cs > kMaxCells) {
    return Report("navigation")
        .Fail(std::nullopt, "the geometry spans {} by {} m, too far to build a mesh over", soup.bmax[0] - soup.bmin[0],
              soup.bmax[2] - soup.bmin[2]);
  }
  int gridW = 0, gridH = 0;
  rcCalcGridSize(soup.bmin, soup.bmax, cfg.cs, &gridW, &gridH);
  // A level smaller than a tile is one tile of its own size, so no voxels lie beyond it.
  cfg.width = std::clamp(gridW, 1, settings.tileSize);
  cfg.height = std::clamp(gridH, 1, settings.tileSize);
  TileGrid grid;
  grid.tilesX = (std::max(gridW, 1) + cfg.width - 1) / cfg.width;
  grid.tilesZ = (std::max(gridH, 1) + cfg.height - 1) / cfg.height;
  grid.width = static_cast<float>(cfg.width) * cfg.cs;
  grid.depth = static_cast<float>(cfg.height) * cfg.cs;
  if (int64_t{grid.tilesX} * grid.tilesZ > (int64_t{1} << kMaxTileBits)) {
    return Report("navigation")
        .Fail(std::nullopt, "{} by {} tiles are more than a mesh can address; make the tiles larger", grid.tilesX,
              grid.tilesZ);
  }
  cfg.tileSize = std::max(cfg.width, cfg.height);
  cfg.width += cfg.borderSize * 2;
  cfg.height += cfg.borderSize * 2;
  return grid;
}

void AddTiles(const Soup& soup, const TileGrid& grid, rcConfig cfg, const NavMeshSettings& settings, dtNavMesh& mesh) {
  BuildLog log;
  std::vector<float> verts;
  std::vector<unsigned char> areas;
  const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
  for (int z = 0; z < grid.tilesZ; ++z) {
    for (int x = 0; x < grid.tilesX; ++x) {
      cfg.bmin[0] = soup.bmin[0] + static_cast<float>(x) * grid.width - border;
      cfg.bmin[1] = soup.bmin[1];
      cfg.bmin[2] = soup.bmin[2] + static_cast<float>(z) * grid.depth - border;
      cfg.bmax[0] = soup.bmin[0] + static_cast<float>(x + 1) * grid.width + border;
      cfg.bmax[1] = soup.bmax[1];
      cfg.bmax[2] = soup.bmin[2] + static_cast<float>(z + 1) * grid.depth + border;
      TrianglesUnder(soup, cfg.bmin, cfg.bmax, verts, areas);
      if (areas.empty()) continue;
      int size = 0;
      unsigned char* data = MakeTileData(log, cfg, settings, x, z, verts, areas, size);
      if (!data) continue;
      if (dtStatusFailed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        Report("navigation").Error("tile ({}, {}) cannot be added", x, z);
        dtFree(data);
      }
    }
  }
}

}  // namespace

std::optional<NavMesh> NavMesh::Build(const NavMeshSource& source) {
  const NavMeshSettings settings = Validated(source.settings);
  const Soup soup = MakeSoup(source.triangles, settings.maxSlope);
  if (soup.TriangleCount() == 0) return Report("navigation").Fail(std::nullopt, "no triangles to build a mesh from");
  rcConfig cfg = BaseConfig(settings);
  const auto grid = LayTiles(soup, settings, cfg);
  if (!grid) return std::nullopt;
  DetourMesh mesh = MakeTiledMesh(soup.bmin, grid->width, grid->depth, grid->tilesX * grid->tilesZ);
  if (!mesh) return std::nullopt;
  AddTiles(soup, *grid, cfg, settings, *mesh);
  auto impl = Impl::Make(std::move(mesh), settings, source.Hash());
  if (!impl) return std::nullopt;
  NavMesh built(std::move(impl));
  if (built.TileCount() == 0)
    return Report("navigation").Fail(std::nullopt, "the geometry has no surface an agent can stand on");
  return built;
}

}  // namespace engine
