#include "engine/nav/detail/PortalGraph.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace engine {

namespace {

Vector3 At(const float* v) { return {v[0], v[1], v[2]}; }

// Inline: the search measures a distance for every step it looks at.
float Distance(Vector3 a, Vector3 b) { return std::sqrt((a - b).SqrMagnitude()); }

unsigned BitsFor(int count) {
  return static_cast<unsigned>(std::bit_width(std::bit_ceil(static_cast<unsigned>(count))) - 1);
}

// The polygon two portals both border (x's polygon a when they share both).
int SharedPolygon(const auto& x, const auto& y) { return x.a == y.a || x.a == y.b ? x.a : x.b; }

using OpenEntry = std::pair<float, int>;  // (estimated total cost, portal)

// A min-heap on the estimate alone: ties need no order.
constexpr auto kLater = [](const OpenEntry& x, const OpenEntry& y) { return x.first > y.first; };

void Push(std::vector<OpenEntry>& open, float f, int portal) {
  open.emplace_back(f, portal);
  std::push_heap(open.begin(), open.end(), kLater);
}

OpenEntry Pop(std::vector<OpenEntry>& open) {
  std::pop_heap(open.begin(), open.end(), kLater);
  const OpenEntry top = open.back();
  open.pop_back();
  return top;
}

}  // namespace

PortalGraph::PortalGraph(const dtNavMesh& mesh) {
  // The same packing as Detour's: polygon index in the low bits, then the tile index.
  polyBits_ = BitsFor(mesh.getParams()->maxPolys);
  tileBits_ = BitsFor(mesh.getParams()->maxTiles);
  tileBase_.assign(static_cast<size_t>(mesh.getMaxTiles()), -1);
  for (int i = 0; i < mesh.getMaxTiles(); ++i)
    if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header) AddTile(mesh, *tile, i);
  for (int i = 0; i < mesh.getMaxTiles(); ++i)
    if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header)
      AddPortals(*tile, tileBase_[static_cast<size_t>(i)]);
  LinkPolygons();
  LinkPortals();
  LabelComponents();
  PlaceLandmarks();
  visits_.resize(portals_.size());
}

int PortalGraph::IndexOf(dtPolyRef ref) const {
  const auto tile = static_cast<size_t>((ref >> polyBits_) & ((1u << tileBits_) - 1));
  const auto poly = static_cast<int>(ref & ((1u << polyBits_) - 1));
  if (tile >= tileBase_.size() || tileBase_[tile] < 0) return -1;
  const int index = tileBase_[tile] + poly;
  return index < static_cast<int>(refs_.size()) && refs_[static_cast<size_t>(index)] == ref ? index : -1;
}

void PortalGraph::AddTile(const dtNavMesh& mesh, const dtMeshTile& tile, int tileIndex) {
  tileBase_[static_cast<size_t>(tileIndex)] = static_cast<int>(refs_.size());
  const dtPolyRef base = mesh.getPolyRefBase(&tile);
  for (int p = 0; p < tile.header->polyCount; ++p) {
    const dtPoly& poly = tile.polys[p];
    Vector3 centre;
    for (int v = 0; v < poly.vertCount; ++v) centre += At(&tile.verts[poly.verts[v] * 3]);
    refs_.push_back(base | static_cast<dtPolyRef>(p));
    centres_.push_back(poly.vertCount > 0 ? centre / static_cast<float>(poly.vertCount) : centre);
  }
}

void PortalGraph::AddPortals(const dtMeshTile& tile, int firstPolygon) {
  for (int p = 0; p < tile.header->polyCount; ++p) {
    const dtPoly& poly = tile.polys[p];
    if (poly.getType() != DT_POLYTYPE_GROUND) continue;
    const int self = firstPolygon + p;
    for (unsigned k = poly.firstLink; k != DT_NULL_LINK; k = tile.links[k].next) {
      const dtLink& link = tile.links[k];
      const int other = IndexOf(link.ref);
      if (other <= self) continue;  // each shared edge once, from its lower polygon
      Vector3 a = At(&tile.verts[poly.verts[link.edge] * 3]);
      Vector3 b = At(&tile.verts[poly.verts[(link.edge + 1) % poly.vertCount] * 3]);
      // Across a tile edge a link may share only part of the polygon's side.
      if (link.side != 0xff && (link.bmin != 0 || link.bmax != 255)) {
        const Vector3 side = b - a;
        b = a + side * (static_cast<float>(link.bmax) / 255.f);
        a = a + side * (static_cast<float>(link.bmin) / 255.f);
      }
      portals_.push_back({self, other, a, b, (a + b) * 0.5f});
    }
  }
}

void PortalGraph::LinkPolygons() {
  std::vector<int> count(refs_.size() + 1, 0);
  for (const Portal& portal : portals_) {
    ++count[static_cast<size_t>(portal.a)];
    ++count[static_cast<size_t>(portal.b)];
  }
  polygonStart_.assign(refs_.size() + 1, 0);
  for (size_t p = 0; p < refs_.size(); ++p) polygonStart_[p + 1] = polygonStart_[p] + count[p];
  polygonPortals_.resize(static_cast<size_t>(polygonStart_.back()));
  std::vector<int> fill(polygonStart_.begin(), polygonStart_.end() - 1);
  for (size_t i = 0; i < portals_.size(); ++i) {
    polygonPortals_[static_cast<size_t>(fill[static_cast<size_t>(portals_[i].a)]++)] = static_cast<int>(i);
    polygonPortals_[static_cast<size_t>(fill[static_cast<size_t>(portals_[i].b)]++)] = static_cast<int>(i);
  }
}

void PortalGraph::LinkPortals() {
  stepStart_.reserve(portals_.size() * 2 + 1);
  for (size_t x = 0; x < portals_.size(); ++x) {
    for (int side : {portals_[x].a, portals_[x].b}) {
      stepStart_.push_back(static_cast<int>(steps_.size()));
      for (auto [it, end] = PortalsOf(side); it != end; ++it)
        if (*it != static_cast<int>(x))
          steps_.push_back({*it, Distance(portals_[x].mid, portals_[static_cast<size_t>(*it)].mid)});
    }
  }
  stepStart_.push_back(static_cast<int>(steps_.size()));
}

std::pair<const int*, const int*> PortalGraph::PortalsOf(int p) const {
  const int* base = polygonPortals_.data();
  return {base + polygonStart_[static_cast<size_t>(p)], base + polygonStart_[static_cast<size_t>(p) + 1]};
}

void PortalGraph::LabelComponents() {
  component_.assign(refs_.size(), -1);
  std::vector<int> stack;
  int label = 0;
  for (size_t seed = 0; seed < refs_.size(); ++seed) {
    if (component_[seed] >= 0) continue;
    component_[seed] = label;
    stack.push_back(static_cast<int>(seed));
    while (!stack.empty()) {
      const int p = stack.back();
      stack.pop_back();
      for (auto [it, end] = PortalsOf(p); it != end; ++it) {
        const Portal& portal = portals_[static_cast<size_t>(*it)];
        const int other = portal.a == p ? portal.b : portal.a;
        if (component_[static_cast<size_t>(other)] >= 0) continue;
        component_[static_cast<size_t>(other)] = label;
        stack.push_back(other);
      }
    }
    ++label;
  }
}

void PortalGraph::Dijkstra(int source, std::vector<float>& out) const {
  out.assign(portals_.size(), kUnreached);
  std::vector<OpenEntry> open;
  out[static_cast<size_t>(source)] = 0.f;
  Push(open, 0.f, source);
  while (!open.empty()) {
    const auto [cost, x] = Pop(open);
    if (cost > out[static_cast<size_t>(x)]) continue;
    for (int i = stepStart_[static_cast<size_t>(x) * 2]; i < stepStart_[static_cast<size_t>(x) * 2 + 2]; ++i) {
      const Step& step = steps_[static_cast<size_t>(i)];
      const float next = cost + step.cost;
      if (next < out[static_cast<size_t>(step.to)]) {
        out[static_cast<size_t>(step.to)] = next;
        Push(open, next, step.to);
      }
    }
  }
}

void PortalGraph::PlaceLandmarks() {
  const size_t count = portals_.size();
  if (count == 0) return;
  // Farthest first: each landmark is the portal farthest from those placed, so they sit at the
  // ends of the level, and an island of its own gets one before any place is given two.
  std::vector<std::vector<float>> columns;
  std::vector<float> nearest(count, kUnreached), costs;
  Dijkstra(0, costs);
  int next = 0;
  for (size_t x = 0; x < count; ++x)
    if (costs[x] < kUnreached && costs[x] > costs[static_cast<size_t>(next)]) next = static_cast<int>(x);
  while (static_cast<int>(columns.size()) < kMaxLandmarks) {
    Dijkstra(next, costs);
    for (size_t x = 0; x < count; ++x) nearest[x] = std::min(nearest[x], costs[x]);
    columns.push_back(costs);
    next = static_cast<int>(std::max_element(nearest.begin(), nearest.end()) - nearest.begin());
    if (nearest[static_cast<size_t>(next)] <= 0.f) break;  // every portal is a landmark
  }
  // Always kMaxLandmarks a portal, so the bound is a loop of fixed length.
  landmarkCost_.assign(count * kMaxLandmarks, 0.f);
  for (size_t x = 0; x < count; ++x)
    for (size_t k = 0; k < columns.size(); ++k) landmarkCost_[x * kMaxLandmarks + k] = columns[k][x];
}

PortalGraph::GoalBounds PortalGraph::BoundsTo(int goal, Vector3 to) const {
  GoalBounds bounds;
  bounds.to = to;
  bounds.low.fill(kUnreached);
  bounds.high.fill(0.f);
  for (auto [it, end] = PortalsOf(goal); it != end; ++it) {
    const float* c = &landmarkCost_[static_cast<size_t>(*it) * kMaxLandmarks];
    for (size_t k = 0; k < kMaxLandmarks; ++k) {
      bounds.low[k] = std::min(bounds.low[k], c[k]);
      bounds.high[k] = std::max(bounds.high[k], c[k]);
    }
  }
  return bounds;
}

float PortalGraph::Estimate(const GoalBounds& bounds, int portal) const {
  // The way on is at least as far as a landmark says it is to the nearest of the goal's portals.
  // A landmark on another island is kUnreached from here and from the goal alike, and an unplaced
  // one 0 from everywhere, so neither bounds anything nor needs a test of its own.
  const float* c = &landmarkCost_[static_cast<size_t>(portal) * kMaxLandmarks];
  std::array<float, kMaxLandmarks> gap;
  for (size_t k = 0; k < kMaxLandmarks; ++k) gap[k] = std::max(bounds.low[k] - c[k], c[k] - bounds.high[k]);
  // A tree by hand: a running max over floats is not one the compiler may reorder.
  static_assert(kMaxLandmarks == 8);
  const float bound = std::max(std::max(std::max(gap[0], gap[1]), std::max(gap[2], gap[3])),
                               std::max(std::max(gap[4], gap[5]), std::max(gap[6], gap[7])));
  return std::max(bound, Distance(portals_[static_cast<size_t>(portal)].mid, bounds.to));
}

int PortalGraph::Search(int start, Vector3 from, int goal, Vector3 to) const {
  if (++searchId_ == 0) {  // wrapped: old marks could pass for this search's
    std::fill(visits_.begin(), visits_.end(), Visit{});
    searchId_ = 1;
  }
  const GoalBounds bounds = BoundsTo(goal, to);
  auto relax = [&](int x, float cost, int parent) {
    Visit& visit = visits_[static_cast<size_t>(x)];
    if (visit.seen != searchId_) {
      visit.seen = searchId_;
      visit.estimate = Estimate(bounds, x);
    } else if (visit.closed == searchId_ || cost >= visit.cost) {
      return;
    }
    visit.cost = cost;
    visit.parent = parent;
    Push(open_, cost + visit.estimate, x);
  };

  open_.clear();
  for (auto [it, end] = PortalsOf(start); it != end; ++it)
    relax(*it, Distance(from, portals_[static_cast<size_t>(*it)].mid), -1);
  float bestCost = kUnreached;
  int best = -1;
  while (!open_.empty()) {
    const auto [f, x] = Pop(open_);
    if (f >= bestCost) break;
    const auto xi = static_cast<size_t>(x);
    Visit& visit = visits_[xi];
    if (visit.closed == searchId_) continue;
    visit.closed = searchId_;
    const Portal& portal = portals_[xi];
    // Onward only into the polygon on the far side: turning back into the one it came from is
    // never shorter than going to that portal straight from where it came.
    const int parent = visit.parent;
    const int entered = parent < 0 ? start : SharedPolygon(portal, portals_[static_cast<size_t>(parent)]);
    const bool intoA = portal.b == entered;
    if ((intoA ? portal.a : portal.b) == goal) {
      if (const float total = visit.cost + Distance(portal.mid, to); total < bestCost) {
        bestCost = total;
        best = x;
      }
    }
    const size_t first = xi * 2 + (intoA ? 0 : 1);
    for (int i = stepStart_[first]; i < stepStart_[first + 1]; ++i)
      relax(steps_[static_cast<size_t>(i)].to, visit.cost + steps_[static_cast<size_t>(i)].cost, x);
  }
  return best;
}

void PortalGraph::Unwind(int start, int lastPortal, Corridor& out) const {
  std::vector<int>& crossed = unwound_;
  crossed.clear();
  for (int x = lastPortal; x >= 0; x = visits_[static_cast<size_t>(x)].parent) crossed.push_back(x);
  int at = start;
  out.polygons.push_back(refs_[static_cast<size_t>(at)]);
  for (auto it = crossed.rbegin(); it != crossed.rend(); ++it) {
    const Portal& portal = portals_[static_cast<size_t>(*it)];
    // Walking out of polygon a the shared edge runs left to right; out of b, right to left.
    if (portal.a == at) {
      out.edges.emplace_back(portal.first, portal.second);
      at = portal.b;
    } else {
      out.edges.emplace_back(portal.second, portal.first);
      at = portal.a;
    }
    out.polygons.push_back(refs_[static_cast<size_t>(at)]);
  }
}

int PortalGraph::NearestReachable(int start, Vector3 to) const {
  int nearest = start;
  float nearestDistance = kUnreached;
  for (size_t p = 0; p < refs_.size(); ++p) {
    if (component_[p] != component_[static_cast<size_t>(start)]) continue;
    if (const float d = Distance(centres_[p], to); d < nearestDistance) {
      nearest = static_cast<int>(p);
      nearestDistance = d;
    }
  }
  return nearest;
}

void PortalGraph::FindCorridor(dtPolyRef start, Vector3 from, dtPolyRef end, Vector3 to, Corridor& out) const {
  out.polygons.clear();
  out.edges.clear();
  out.reached = false;
  const int s = IndexOf(start), g = IndexOf(end);
  if (s < 0 || g < 0) return;
  const bool reachable = component_[static_cast<size_t>(s)] == component_[static_cast<size_t>(g)];
  const int goal = reachable ? g : NearestReachable(s, to);
  out.reached = reachable;
  if (s == goal) {
    out.polygons.push_back(start);
    return;
  }
  Unwind(s, Search(s, from, goal, reachable ? to : centres_[static_cast<size_t>(goal)]), out);
}

namespace {

// Twice the signed area of abc seen from above; its sign tells on which side of ab c lies.
float TurnArea(Vector3 a, Vector3 b, Vector3 c) { return (c.x - a.x) * (b.z - a.z) - (b.x - a.x) * (c.z - a.z); }

}  // namespace

std::vector<Vector3> StraightPath(Vector3 from, Vector3 to, const PortalGraph::Corridor& corridor) {
  // The funnel: the apex sees the way on between a left and a right edge point; an edge point
  // that would cross the other side becomes a corner and the next apex.
  std::vector<Vector3> corners;
  // A corner at most for every edge crossed, so the path never grows its buffer.
  corners.reserve(corridor.edges.size() + 2);
  corners.push_back(from);
  // Neighbouring edges share corners, so the apex may land where the last corner already is.
  auto addCorner = [&](Vector3 c) {
    if ((c - corners.back()).SqrMagnitude() > 1e-8f) corners.push_back(c);
  };
  const size_t count = corridor.edges.size() + 1;  // the last "edge" is the goal itself
  auto edge = [&](size_t i) { return i < corridor.edges.size() ? corridor.edges[i] : std::pair{to, to}; };
  Vector3 apex = from, left = from, right = from;
  size_t leftIndex = 0, rightIndex = 0;
  for (size_t i = 0; i < count; ++i) {
    const auto [l, r] = edge(i);
    if (TurnArea(apex, right, r) <= 0.f) {
      if (apex == right || TurnArea(apex, left, r) > 0.f) {
        right = r;
        rightIndex = i;
      } else {
        apex = left;
        addCorner(apex);
        right = apex;
        i = rightIndex = leftIndex;
        continue;
      }
    }
    if (TurnArea(apex, left, l) >= 0.f) {
      if (apex == left || TurnArea(apex, right, l) < 0.f) {
        left = l;
        leftIndex = i;
      } else {
        apex = right;
        addCorner(apex);
        left = apex;
        i = leftIndex = rightIndex;
        continue;
      }
    }
  }
  addCorner(to);
  return corners;
}

}  // namespace engine
