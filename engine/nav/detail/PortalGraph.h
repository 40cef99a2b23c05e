#pragma once
// Inside engine/nav only: the mesh as a graph of portals (the middles of the edges polygons
// share), searched with A* under landmark bounds.
//
// Detour's own search steers by straight-line distance alone, which on a level of several
// storeys explores most of a floor before it finds the stairs. Costs from a few landmarks,
// taken once when the mesh is made, bound the rest of the way far more tightly, and flat arrays
// replace tile lookups. Steps run between portal middles as Detour's do, so the corridors it
// finds straighten to the same paths.
#include <recastnavigation/DetourNavMesh.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class PortalGraph {
 public:
  // Made once every tile of `mesh` is added; refers to no part of it afterwards.
  explicit PortalGraph(const dtNavMesh& mesh);

  // The polygons a way crosses and the edges it crosses them by.
  struct Corridor {
    std::vector<dtPolyRef> polygons;
    std::vector<std::pair<Vector3, Vector3>> edges;  // (left, right) seen walking through
    bool reached = false;                            // else it ends in the reachable polygon nearest the goal
  };

  // The corridor from `start` to `end` (points `from` and `to` inside them).
  void FindCorridor(dtPolyRef start, Vector3 from, dtPolyRef end, Vector3 to, Corridor& out) const;

 private:
  static constexpr int kMaxLandmarks = 8;
  static constexpr float kUnreached = 3.0e38f;

  struct Portal {
    int a = 0;  // the polygons either side
    int b = 0;
    Vector3 first;  // the shared edge, in a's winding
    Vector3 second;
    Vector3 mid;
  };

  int IndexOf(dtPolyRef ref) const;
  void AddTile(const dtNavMesh& mesh, const dtMeshTile& tile, int tileIndex);
  void AddPortals(const dtMeshTile& tile, int firstPolygon);
  void LinkPolygons();
  void LinkPortals();
  void LabelComponents();
  void PlaceLandmarks();
  // Costs from portal `source` to every portal (kUnreached where there is no way).
  void Dijkstra(int source, std::vector<float>& out) const;
  // The portals of polygon `p`.
  std::pair<const int*, const int*> PortalsOf(int p) const;
  // A* from `from` in polygon `start` to `to` in polygon `goal` (of the same island); the
  // portal the best way crosses last, or -1 when none leads there.
  int Search(int start, Vector3 from, int goal, Vector3 to) const;
  // Landmark costs of the goal's portals, from which a lower bound of the way on is read.
  struct GoalBounds {
    std::array<float, kMaxLandmarks> low;
    std::array<float, kMaxLandmarks> high;
    Vector3 to;
  };
  GoalBounds BoundsTo(int goal, Vector3 to) const;
  float Estimate(const GoalBounds& bounds, int portal) const;
  // The corridor of the way that crosses `lastPortal` last.
  void Unwind(int start, int lastPortal, Corridor& out) const;
  // The polygon of start's island whose centre is nearest `to`.
  int NearestReachable(int start, Vector3 to) const;

  unsigned polyBits_ = 0;  // how Detour packs a reference: salt, tile index, polygon index
  unsigned tileBits_ = 0;
  std::vector<dtPolyRef> refs_;  // by polygon
  std::vector<Vector3> centres_;
  std::vector<int> component_;
  std::vector<int> tileBase_;  // a tile's first polygon, by tile index; -1 for an empty slot
  std::vector<Portal> portals_;
  // Portals of polygon p are polygonPortals_[polygonStart_[p] .. polygonStart_[p + 1]).
  std::vector<int> polygonStart_;
  std::vector<int> polygonPortals_;
  // Steps from portal x on to the other portals of its polygon a are
  // steps_[stepStart_[2x] .. stepStart_[2x + 1]), and of its polygon b up to stepStart_[2x + 2].
  struct Step {
    int to = 0;
    float cost = 0.f;
  };
  std::vector<int> stepStart_;
  std::vector<Step> steps_;
  std::vector<float> landmarkCost_;  // [portal * kMaxLandmarks + landmark]

  // A portal's state in a search; kept together, as a step reads all of it.
  struct Visit {
    float cost = 0.f;
    float estimate = 0.f;  // of the cost on to the goal
    int parent = -1;       // the portal before, or -1 straight from the start
    uint32_t seen = 0;     // == searchId_ when the rest is this search's
    uint32_t closed = 0;   // == searchId_ once expanded in this search
  };

  // Search scratch, reused so a search allocates nothing.
  mutable std::vector<Visit> visits_;
  mutable uint32_t searchId_ = 0;
  mutable std::vector<std::pair<float, int>> open_;
  mutable std::vector<int> unwound_;
};

// The shortest line from `from` to `to` through the corridor's edges: its corners, ends included.
std::vector<Vector3> StraightPath(Vector3 from, Vector3 to, const PortalGraph::Corridor& corridor);

}  // namespace engine
