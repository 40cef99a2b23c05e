/*
 * Turns a transform and a collider's settings into a shape placed in world space, then answers
 * geometric questions about that shape. A pose is gathered by walking up the parents,
 * MakeWorldShape bakes it and its scale into plain sizes, and the bounds, inside, ray and triangle
 * functions work from the result alone. The functions share no state, but the ray tests need a
 * unit direction, since the sphere and capsule formulas leave its length out. Triangles are
 * appended to the caller's list as three points each.
 */
#include "engine/physics/detail/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/Transform.h"

namespace engine::detail {

namespace {

// Shapes never shrink below a tenth of a millimetre, so no library sees a zero-sized shape.
constexpr float kMinExtent = 1e-4f;

float Component(Vector3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

Vector3 UnitAxis(int axis) { return axis == 0 ? Vector3::Right() : (axis == 1 ? Vector3::Up() : Vector3::Forward()); }

Vector3 Abs(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

// Solves the quadratic for a unit direction, so its leading term is 1 and drops out. From (0, 0,
// -5) along +Z at a unit sphere on the origin, b = -5, c = 24 and disc = 1, so the entry is at 5 -
// 1 = 4.
std::optional<float> SphereEntry(Vector3 center, float radius, Vector3 origin, Vector3 direction) {
  const Vector3 oc = origin - center;
  const float b = Vector3::Dot(oc, direction);
  const float c = oc.SqrMagnitude() - radius * radius;
  const float disc = b * b - c;
  if (disc < 0.f) return std::nullopt;
  const float t = -b - std::sqrt(disc);
  // The nearer root is negative when the sphere lies behind the ray or the ray starts inside it;
  // neither is an entry.
  if (t < 0.f) return std::nullopt;
  return t;
}

// Clips the ray against the three pairs of faces in the box's own space. Rotation keeps lengths,
// so a distance found there holds in the world too. With half extent 1, o.x = -3 and d.x = 1, the
// X pair gives 2 to 4, entered through the negative face.
std::optional<RayEntry> BoxEntry(const WorldShape& box, Vector3 origin, Vector3 direction) {
  const Quaternion toLocal = Quaternion::Inverse(box.rotation);
  const Vector3 o = toLocal * (origin - box.center);
  const Vector3 d = toLocal * direction;
  float near = -std::numeric_limits<float>::infinity();
  float far = std::numeric_limits<float>::infinity();
  int enteredAxis = -1;
  float enteredSign = 0.f;
  for (int i = 0; i < 3; ++i) {
    const float oi = Component(o, i);
    const float di = Component(d, i);
    const float hi = Component(box.halfExtents, i);
    // A ray parallel to this pair of faces would divide by almost zero. Outside them it can't hit;
    // between them the pair sets no limit.
    if (std::abs(di) < 1e-12f) {
      if (std::abs(oi) > hi) return std::nullopt;
      continue;
    }
    float t1 = (-hi - oi) / di;
    float t2 = (hi - oi) / di;
    float sign = -1.f;  // moving up the axis, it comes in through the negative face
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1.f;
    }
    // The ray is inside the box once it has passed the last entry plane, so the largest t1 wins
    // and its axis gives the normal. On a tie the earlier axis stays.
    if (t1 > near) {
      near = t1;
      enteredAxis = i;
      enteredSign = sign;
    }
    far = std::min(far, t2);
    // Leaving one pair of faces before entering another means a miss.
    if (near > far) return std::nullopt;
  }
  if (enteredAxis < 0 || near < 0.f) return std::nullopt;
  return RayEntry{near, box.rotation * (UnitAxis(enteredAxis) * enteredSign)};
}

std::optional<RayEntry> CapsuleEntry(const WorldShape& capsule, Vector3 origin, Vector3 direction) {
  const Vector3 axis = capsule.AxisDirection();
  const Vector3 ends[2] = {capsule.center - axis * capsule.halfSegment, capsule.center + axis * capsule.halfSegment};
  const float r = capsule.radius;
  std::optional<RayEntry> best;
  auto offer = [&](float t, Vector3 surfaceFrom) {
    // The nearest hit wins, whichever order the side and the ends are offered in.
    if (best && best->distance <= t) return;
    // `surfaceFrom` is the point of the middle segment closest to the hit, one radius away, so
    // dividing by r gives a unit normal.
    best = RayEntry{t, (origin + direction * t - surfaceFrom) / r};
  };
  if (capsule.halfSegment > 0.f) {
    // The side: a ray against the infinite cylinder, kept where it lies between the ends.
    const Vector3 ba = ends[1] - ends[0];
    const Vector3 oa = origin - ends[0];
    const float baba = Vector3::Dot(ba, ba);
    const float bard = Vector3::Dot(ba, direction);
    const float baoa = Vector3::Dot(ba, oa);
    // The terms are all scaled by baba, which avoids normalising the axis. `a` falls to zero as
    // the ray lines up with the axis; such a ray can only come in through an end sphere.
    const float a = baba - bard * bard;
    const float b = baba * Vector3::Dot(direction, oa) - baoa * bard;
    const float c = baba * oa.SqrMagnitude() - baoa * baoa - r * r * baba;
    const float h = b * b - a * c;
    if (a > 1e-12f && h >= 0.f) {
      const float t = (-b - std::sqrt(h)) / a;
      // y is the hit's place along the axis times the axis length, so 0 is one end and baba the
      // other.
      const float y = baoa + t * bard;
      if (t >= 0.f && y > 0.f && y < baba) offer(t, ends[0] + ba * (y / baba));
    }
  }
  // Whole spheres are tested, though half of each may be buried in the cylinder. For a ray that
  // starts outside, a hit on a buried half lies beyond the true entry and loses to it.
  for (Vector3 end : ends)
    if (auto t = SphereEntry(end, r, origin, direction)) offer(*t, end);
  return best;
}

// Puts a pose given in `parent`'s space into the space `parent` itself sits in.
inline void Nest(Pose& pose, const Transform& parent) {
  const Quaternion turn = parent.LocalRotation();
  pose.position = turn * Vector3::Scale(parent.LocalScale(), pose.position) + parent.LocalPosition();
  pose.rotation = turn * pose.rotation;
  // Scales multiply per component, so the skew that an uneven parent scale gives a turned child
  // isn't represented.
  pose.scale = Vector3::Scale(parent.LocalScale(), pose.scale);
}

// Drops triangles with almost no area and orders the rest so that Cross(b - a, c - a) points along
// `outward`. Callers therefore needn't care about the winding they pass.
void AddTriangle(std::vector<Vector3>& out, Vector3 a, Vector3 b, Vector3 c, Vector3 outward) {
  const Vector3 n = Vector3::Cross(b - a, c - a);
  if (n.SqrMagnitude() < 1e-14f) return;
  if (Vector3::Dot(n, outward) < 0.f) std::swap(b, c);
  out.insert(out.end(), {a, b, c});
}

}  // namespace

Pose WorldPose(const Transform& transform, uint64_t* chain) {
  Pose pose{transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
  uint64_t parents = 0;
  for (const Transform* up = transform.Parent(); up; up = up->Parent()) {
    Nest(pose, *up);
    // Multiplying after each step makes the order of the parents count as well as which they are.
    // The value covers their identity, not their poses, and stays 0 for a root.
    parents = (parents ^ reinterpret_cast<uintptr_t>(up)) * 0x9E3779B97F4A7C15ull;
  }
  if (chain) *chain = parents;
  return pose;
}

Pose RelativePose(const Transform& transform, const Transform& ancestor) {
  if (&transform == &ancestor) return {};
  Pose pose{transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
  // The walk stops short of the ancestor, leaving its own pose out. If `ancestor` isn't among the
  // parents, it runs to the root and the result is the world pose.
  for (const Transform* up = transform.Parent(); up && up != &ancestor; up = up->Parent()) Nest(pose, *up);
  return pose;
}

bool IsFinite(const Pose& pose) {
  const float values[] = {pose.position.x, pose.position.y, pose.position.z, pose.rotation.x, pose.rotation.y,
                          pose.rotation.z, pose.rotation.w, pose.scale.x,    pose.scale.y,    pose.scale.z};
  return std::all_of(std::begin(values), std::end(values), [](float v) { return std::isfinite(v); });
}

Vector3 WorldShape::AxisDirection() const { return rotation * UnitAxis(axis); }

WorldShape MakeWorldShape(const ShapeParams& params, const Pose& pose) {
  WorldShape shape;
  shape.kind = params.kind;
  const Vector3 scale = Abs(pose.scale);
  // The offset takes the signed scale, so mirroring moves the centre to the other side; the sizes
  // below use the absolute one.
  shape.center = pose.position + pose.rotation * Vector3::Scale(pose.scale, params.center);
  // An upright shape ignores the rotation for its axes, though its centre offset was still turned.
  shape.rotation = params.upright ? Quaternion::Identity() : pose.rotation;
  switch (params.kind) {
    case ShapeKind::Box:
      shape.halfExtents = Vector3::Max(Vector3::Scale(scale, params.size) * 0.5f, Vector3::One() * kMinExtent);
      break;
    case ShapeKind::Sphere:
      // A sphere can't stretch, so the largest scale wins: radius 0.5 under (1, 2, 3) becomes 1.5.
      shape.radius = std::max(params.radius * std::max({scale.x, scale.y, scale.z}), kMinExtent);
      break;
    case ShapeKind::Capsule: {
      shape.axis = params.direction;
      const float along = Component(scale, shape.axis);
      const float across = std::max(Component(scale, (shape.axis + 1) % 3), Component(scale, (shape.axis + 2) % 3));
      shape.radius = std::max(params.radius * across, kMinExtent);
      // The height includes both round ends. Height 2 with radius 0.5 leaves a half segment of
      // 0.5; a height below the diameter gives 0, a plain sphere.
      shape.halfSegment = std::max(params.height * along * 0.5f - shape.radius, 0.f);
      break;
    }
    case ShapeKind::Mesh:
      // The sign is kept, since AppendMeshTriangles reads mirroring from it. The arrays are
      // borrowed and must outlive the shape.
      shape.scale = pose.scale;
      shape.vertices = params.vertices;
      shape.triangles = params.triangles;
      break;
  }
  return shape;
}

Bounds BoundsOf(const WorldShape& shape) {
  switch (shape.kind) {
    case ShapeKind::Box: {
      const Vector3 h = shape.halfExtents;
      // Each turned axis adds its absolute share to the world axes. A cube of half extent 1 turned
      // 45 degrees about Y reaches 0.707 + 0.707 = 1.414 along X.
      const Vector3 extents = Abs(shape.rotation * Vector3::Right()) * h.x + Abs(shape.rotation * Vector3::Up()) * h.y +
                              Abs(shape.rotation * Vector3::Forward()) * h.z;
      return {shape.center, extents};
    }
    case ShapeKind::Sphere:
      return {shape.center, Vector3::One() * shape.radius};
    case ShapeKind::Capsule:
      return {shape.center, Abs(shape.AxisDirection() * shape.halfSegment) + Vector3::One() * shape.radius};
    case ShapeKind::Mesh:
      break;
  }
  if (!shape.vertices || shape.vertices->empty()) return {shape.center, {}};
  // Starting from a real vertex keeps the world origin from being drawn into the bounds.
  Vector3 lo = shape.MeshPoint(shape.vertices->front());
  Vector3 hi = lo;
  for (Vector3 v : *shape.vertices) {
    const Vector3 p = shape.MeshPoint(v);
    lo = Vector3::Min(lo, p);
    hi = Vector3::Max(hi, p);
  }
  return Bounds::FromMinMax(lo, hi);
}

bool Contains(const WorldShape& shape, Vector3 point) {
  switch (shape.kind) {
    case ShapeKind::Box: {
      const Vector3 local = Abs(Quaternion::Inverse(shape.rotation) * (point - shape.center));
      const Vector3 h = shape.halfExtents;
      return local.x <= h.x && local.y <= h.y && local.z <= h.z;
    }
    case ShapeKind::Sphere:
      return (point - shape.center).SqrMagnitude() <= shape.radius * shape.radius;
    case ShapeKind::Capsule: {
      const Vector3 axis = shape.AxisDirection();
      // Clamping finds the segment's closest point, which turns the test into a sphere test there.
      // The surface itself counts as inside.
      const float along = std::clamp(Vector3::Dot(point - shape.center, axis), -shape.halfSegment, shape.halfSegment);
      return (point - (shape.center + axis * along)).SqrMagnitude() <= shape.radius * shape.radius;
    }
    case ShapeKind::Mesh:
      return false;
  }
  return false;
}

std::optional<RayEntry> IntersectPrimitive(const WorldShape& shape, Vector3 origin, Vector3 direction,
                                           float maxDistance) {
  // This has to come first: from the centre of a capsule with half segment 2 and radius 1, a ray
  // along the axis would report the buried side of an end sphere at distance 1.
  if (Contains(shape, origin)) return std::nullopt;
  std::optional<RayEntry> entry;
  switch (shape.kind) {
    case ShapeKind::Box:
      entry = BoxEntry(shape, origin, direction);
      break;
    case ShapeKind::Sphere:
      if (auto t = SphereEntry(shape.center, shape.radius, origin, direction))
        entry = RayEntry{*t, (origin + direction * *t - shape.center) / shape.radius};
      break;
    case ShapeKind::Capsule:
      entry = CapsuleEntry(shape, origin, direction);
      break;
    case ShapeKind::Mesh:
      break;
  }
  if (entry && entry->distance > maxDistance) return std::nullopt;
  return entry;
}

// Solves for the hit as weights u and v along the two edges plus a distance t, without building
// the plane first. The hit is inside the triangle when u, v and 1 - u - v are all at least zero.
std::optional<float> IntersectFrontFace(Vector3 origin, Vector3 direction, Vector3 a, Vector3 b, Vector3 c,
                                        bool flipped) {
  const Vector3 e1 = b - a;
  const Vector3 e2 = c - a;
  const Vector3 p = Vector3::Cross(direction, e2);
  const float det = Vector3::Dot(e1, p);
  // det > 0 exactly when the ray runs against the face's normal.
  if (flipped ? det > -1e-12f : det < 1e-12f) return std::nullopt;
  // Rays almost parallel to the face are gone by now, so det isn't near zero. For a flipped face
  // it is negative, and `inv` carries that sign into u, v and t.
  const float inv = 1.f / det;
  const Vector3 s = origin - a;
  const float u = Vector3::Dot(s, p) * inv;
  if (u < 0.f || u > 1.f) return std::nullopt;
  const Vector3 q = Vector3::Cross(s, e1);
  const float v = Vector3::Dot(direction, q) * inv;
  if (v < 0.f || u + v > 1.f) return std::nullopt;
  const float t = Vector3::Dot(e2, q) * inv;
  if (t < 0.f) return std::nullopt;
  return t;
}

void AppendBoxTriangles(const WorldShape& box, std::vector<Vector3>& out) {
  for (int axis = 0; axis < 3; ++axis) {
    const Vector3 u = box.rotation * UnitAxis((axis + 1) % 3) * Component(box.halfExtents, (axis + 1) % 3);
    const Vector3 v = box.rotation * UnitAxis((axis + 2) % 3) * Component(box.halfExtents, (axis + 2) % 3);
    // Both faces use the same u and v, so their corners run opposite ways seen from outside;
    // AddTriangle evens that out.
    for (float sign : {-1.f, 1.f}) {
      const Vector3 normal = box.rotation * UnitAxis(axis) * sign;
      const Vector3 face = box.center + normal * Component(box.halfExtents, axis);
      const Vector3 q[4] = {face - u - v, face + u - v, face + u + v, face - u + v};
      AddTriangle(out, q[0], q[1], q[2], normal);
      AddTriangle(out, q[0], q[2], q[3], normal);
    }
  }
}

void AppendRoundTriangles(const WorldShape& round, std::vector<Vector3>& out) {
  constexpr int kBands = 4;  // latitude bands in each half
  constexpr int kSegments = 12;
  const int axis = round.kind == ShapeKind::Capsule ? round.axis : 1;
  const Vector3 up = round.rotation * UnitAxis(axis);
  const Vector3 side1 = round.rotation * UnitAxis((axis + 1) % 3);
  const Vector3 side2 = round.rotation * UnitAxis((axis + 2) % 3);
  const float r = round.radius;
  // Rings from the bottom pole to the top one; the equator comes twice, once per end sphere,
  // and the band between the two copies is the capsule's straight side.
  std::vector<std::vector<Vector3>> rings;
  for (int half = 0; half < 2; ++half) {
    const float offset = half == 0 ? -round.halfSegment : round.halfSegment;
    for (int k = 0; k <= kBands; ++k) {
      // Five rings per half, 22.5 degrees apart: -90 to 0 for the lower end, then 0 to 90 for the
      // upper.
      const float latitude = (half == 0 ? -90.f + 90.f * k / kBands : 90.f * k / kBands) * kDeg2Rad;
      std::vector<Vector3>& ring = rings.emplace_back();
      for (int j = 0; j < kSegments; ++j) {
        const float around = 2.f * std::numbers::pi_v<float> * j / kSegments;
        ring.push_back(round.center + up * (offset + r * std::sin(latitude)) +
                       (side1 * std::cos(around) + side2 * std::sin(around)) * (r * std::cos(latitude)));
      }
    }
  }
  for (size_t k = 0; k + 1 < rings.size(); ++k) {
    for (int j = 0; j < kSegments; ++j) {
      const int next = (j + 1) % kSegments;
      const Vector3 q[4] = {rings[k][j], rings[k][next], rings[k + 1][next], rings[k + 1][j]};
      const Vector3 mid = (q[0] + q[1] + q[2] + q[3]) * 0.25f;
      // Outward is measured from the closest point of the middle segment, which suits the straight
      // side as well as the ends. On a sphere the two equators coincide, and AddTriangle drops the
      // flat band between them.
      const float along = std::clamp(Vector3::Dot(mid - round.center, up), -round.halfSegment, round.halfSegment);
      const Vector3 outward = mid - (round.center + up * along);
      AddTriangle(out, q[0], q[1], q[2], outward);
      AddTriangle(out, q[0], q[2], q[3], outward);
    }
  }
}

void AppendMeshTriangles(const WorldShape& mesh, std::vector<Vector3>& out) {
  if (!mesh.vertices || !mesh.triangles) return;
  // A mirroring scale turns the winding over; turn it back so front faces stay outside.
  const bool mirrored = mesh.scale.x * mesh.scale.y * mesh.scale.z < 0.f;
  ForEachTriangle(*mesh.vertices, *mesh.triangles, [&](Vector3 a, Vector3 b, Vector3 c) {
    // One negative scale, such as (-1, 1, 1), mirrors; two amount to a half turn and leave the
    // winding alone.
    if (mirrored) std::swap(b, c);
    out.insert(out.end(), {mesh.MeshPoint(a), mesh.MeshPoint(b), mesh.MeshPoint(c)});
  });
}

}  // namespace engine::detail
