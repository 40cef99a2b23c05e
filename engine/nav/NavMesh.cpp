/*
 * Answers position, path and movement queries on a Detour navigation mesh. Each query first snaps
 * its points to the mesh through FindNearest, which prefers floor at or below the point over floor
 * above it. Paths then go through the portal graph for a corridor of polygons, and StraightPath
 * turns that into corners; small moves use Detour's own surface walk. Impl owns the mesh, the
 * query object and the graph, which must stay together because the latter two are built on the
 * mesh.
 */
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Report.h"
#include "engine/nav/detail/NavMeshImpl.h"

namespace engine {

namespace {

// Detour's own searches (nearest polygon, moving along the surface) stay local.
constexpr int kMaxSearchNodes = 2048;
// A walker moves a fraction of a metre a frame, so it never crosses more polygons than this.
constexpr int kMaxMovePolygons = 16;
// Points asked about mostly lie on the mesh; a box this big finds their polygon.
constexpr float kNearReach = 0.5f;

std::array<float, 3> ToDetour(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 FromDetour(const float* v) { return {v[0], v[1], v[2]}; }

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The nearest point of the polygons it is shown, no higher than `maxAbove` over the point.
class NearestPolygon final : public dtPolyQuery {
 public:
  NearestPolygon(const dtNavMeshQuery& query, Vector3 point, float maxDistance, float maxAbove)
      : query_(query), point_(point), maxDistance_(maxDistance), maxAbove_(maxAbove) {}

  // Detour may hand over the polygons of one search in several batches, so `best` carries over
  // between calls.
  void process(const dtMeshTile* /*tile*/, dtPoly** /*polys*/, dtPolyRef* refs, int count) override {
    const auto p = ToDetour(point_);
    for (int i = 0; i < count; ++i) {
      float closest[3];
      if (dtStatusFailed(query_.closestPointOnPoly(refs[i], p.data(), closest, nullptr))) continue;
      const Vector3 c = FromDetour(closest);
      // The limit applies to the closest point, not the whole polygon, so a ramp that rises past
      // it can still match by its lower part.
      if (c.y > point_.y + maxAbove_) continue;
      const float d = Vector3::Distance(c, point_);
      // The distance limit is inclusive, and on a tie the polygon seen first stays.
      if (d <= maxDistance_ && (!best || d < best->distance)) best = NavMesh::Impl::Nearest{refs[i], c, d};
    }
  }

  std::optional<NavMesh::Impl::Nearest> best;

 private:
  const dtNavMeshQuery& query_;
  Vector3 point_;
  float maxDistance_ = 0.f;
  float maxAbove_ = 0.f;
};

}  // namespace

float NavPath::Length() const {
  float length = 0.f;
  // Starting at 1 gives 0 for a path with no corners or a single one.
  for (size_t i = 1; i < corners.size(); ++i) length += Vector3::Distance(corners[i - 1], corners[i]);
  return length;
}

std::unique_ptr<NavMesh::Impl> NavMesh::Impl::Make(DetourMesh mesh, const NavMeshSettings& settings,
                                                   uint64_t sourceHash) {
  auto impl = std::make_unique<Impl>();
  impl->query.reset(dtAllocNavMeshQuery());
  // The query keeps this raw pointer, so the mesh has to live as long as the query does.
  if (!impl->query || dtStatusFailed(impl->query->init(mesh.get(), kMaxSearchNodes))) {
    return Report("navigation").Fail(nullptr, "cannot make a query on the mesh");
  }
  // Reads `mesh`, so it has to come before the move on the next line.
  impl->graph.emplace(*mesh);
  impl->mesh = std::move(mesh);
  // Searches using this filter see only polygons that carry the walk flag.
  impl->filter.setIncludeFlags(kWalkFlag);
  impl->settings = settings;
  impl->sourceHash = sourceHash;
  return impl;
}

std::optional<NavMesh::Impl::Nearest> NavMesh::Impl::FindNearest(Vector3 point, float maxDistance) const {
  // The nearest polygon of a box reaching `reach` around the point (only `up` above it) that
  // lies within `reach` is the nearest of any box around the point: so a small box first, which
  // is all that a point on the mesh needs.
  auto nearestIn = [&](float reach, float up) {
    const float below = std::min(reach, maxDistance);
    // The box is lopsided: it runs from `below` under the point to `up` over it. With below 0.5
    // and up 0.4, the centre shifts by -0.05 and the half height is 0.45, covering -0.5 to +0.4.
    const auto center = ToDetour({point.x, point.y + (up - below) * 0.5f, point.z});
    const std::array<float, 3> half{below, (below + up) * 0.5f, below};
    NearestPolygon nearest(*query, point, below, up);
    query->queryPolygons(center.data(), half.data(), &filter, &nearest);
    return nearest.best;
  };
  auto staged = [&](float up) {
    // The small box is skipped when the caller's own limit is no larger. An empty result from it
    // proves nothing about farther polygons, so the full-size search follows.
    if (maxDistance > kNearReach)
      if (auto near = nearestIn(kNearReach, std::min(up, kNearReach))) return near;
    return nearestIn(maxDistance, std::min(up, maxDistance));
  };
  // Below first: one climb up at most.
  if (auto below = staged(settings.maxClimb)) return below;
  // Reached only when no floor was found up to one climb above the point. With a climb of 0.4 and
  // a limit of 2, a floor 1.5 below therefore wins over a ledge 0.6 above, though the ledge is
  // nearer.
  return staged(maxDistance);
}

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here, where Impl is a complete type, as unique_ptr needs in order to delete it.
NavMesh::NavMesh(NavMesh&&) noexcept = default;
NavMesh& NavMesh::operator=(NavMesh&&) noexcept = default;
NavMesh::~NavMesh() = default;

std::optional<NavMeshHit> NavMesh::SamplePosition(Vector3 point, float maxDistance) const {
  // Written as a negated comparison so that NaN fails it along with negative distances; infinity
  // is caught by the last test.
  if (!IsFinite(point) || !(maxDistance >= 0.f) || !std::isfinite(maxDistance))
    return Report("navigation")
        .Fail(std::nullopt, "cannot sample ({}, {}, {}) within {} m", point.x, point.y, point.z, maxDistance);
  auto nearest = impl_->FindNearest(point, maxDistance);
  if (!nearest) return std::nullopt;
  return NavMeshHit{nearest->position, nearest->distance};
}

NavPath NavMesh::CalculatePath(Vector3 from, Vector3 to) const {
  if (!IsFinite(from) || !IsFinite(to))
    return Report("navigation").Fail(NavPath{}, "a path between non-finite points was asked for");
  // Both ends may lie up to one agent height off the mesh; beyond that the path comes back empty.
  const float reach = impl_->settings.agentHeight;
  const auto start = impl_->FindNearest(from, reach);
  const auto end = impl_->FindNearest(to, reach);
  if (!start || !end) return {};

  // One per thread, so calls on different threads do not share it and its storage can be reused
  // between calls.
  thread_local PortalGraph::Corridor corridor;
  impl_->graph->FindCorridor(start->ref, start->position, end->ref, end->position, corridor);
  if (corridor.polygons.empty()) return {};

  NavPath path;
  path.status = corridor.reached ? NavPathStatus::Complete : NavPathStatus::Partial;
  Vector3 endPos = end->position;
  // The corridor stops short of the target's polygon, so the path ends at the point of its last
  // polygon closest to the target.
  if (!corridor.reached) {
    const auto target = ToDetour(end->position);
    float closest[3];
    if (dtStatusSucceed(impl_->query->closestPointOnPoly(corridor.polygons.back(), target.data(), closest, nullptr)))
      endPos = FromDetour(closest);
  }
  path.corners = StraightPath(start->position, endPos, corridor);
  return path;
}

// Only the start is snapped to the mesh; the target may lie off it, and the walk then stops at the
// boundary.
std::optional<Vector3> NavMesh::MoveAlongSurface(Vector3 from, Vector3 to) const {
  if (!IsFinite(from) || !IsFinite(to)) return std::nullopt;
  const auto start = impl_->FindNearest(from, impl_->settings.agentHeight);
  if (!start) return std::nullopt;
  const auto startPos = ToDetour(start->position);
  const auto target = ToDetour(to);
  float result[3];
  std::array<dtPolyRef, kMaxMovePolygons> visited{};
  int visitedCount = 0;
  if (dtStatusFailed(impl_->query->moveAlongSurface(start->ref, startPos.data(), target.data(), &impl_->filter, result,
                                                    visited.data(), &visitedCount, kMaxMovePolygons)) ||
      visitedCount == 0)
    return start->position;
  // moveAlongSurface works in the plane; the floor's height comes from the polygon it ended on.
  const dtPolyRef last = visited[static_cast<size_t>(visitedCount - 1)];
  float height = 0.f;
  // The height lookup fails when the point is not over the polygon, as rounding at an edge can
  // cause. The closest point on the polygon then supplies the height, while x and z stay as the
  // walk left them.
  if (dtStatusSucceed(impl_->query->getPolyHeight(last, result, &height))) {
    result[1] = height;
  } else {
    float closest[3];
    if (dtStatusSucceed(impl_->query->closestPointOnPoly(last, result, closest, nullptr))) result[1] = closest[1];
  }
  return FromDetour(result);
}

const NavMeshSettings& NavMesh::Settings() const { return impl_->settings; }
uint64_t NavMesh::SourceHash() const { return impl_->sourceHash; }

int NavMesh::TileCount() const {
  const dtNavMesh& mesh = *impl_->mesh;
  int count = 0;
  // The mesh has a fixed number of tile slots, and a slot without a header holds no tile.
  for (int i = 0; i < mesh.getMaxTiles(); ++i)
    if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header) ++count;
  return count;
}

int NavMesh::PolygonCount() const {
  const dtNavMesh& mesh = *impl_->mesh;
  int count = 0;
  for (int i = 0; i < mesh.getMaxTiles(); ++i)
    if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header) count += tile->header->polyCount;
  return count;
}

}  // namespace engine
