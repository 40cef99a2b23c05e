#include "engine/render/PrimitiveMesh.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kSegments = 24;  // around a round primitive
constexpr int kRings = 12;     // from pole to pole of a sphere

class MeshBuilder {
 public:
  uint32_t Vertex(Vector3 position, Vector3 normal, Vector2 uv) {
    data_.vertices.push_back({position, normal, uv});
    return static_cast<uint32_t>(data_.vertices.size() - 1);
  }
  // Corners in clockwise order seen from the front.
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    data_.indices.insert(data_.indices.end(), {a, b, c, a, c, d});
  }
  // A flat face spanned by `u` (texture right) and `v` (texture up) from `origin`; it faces
  // v x u, the side from which origin, +v, +u+v, +u run clockwise.
  void Face(Vector3 origin, Vector3 u, Vector3 v, Vector2 uvScale = {1.f, 1.f}) {
    const Vector3 normal = Vector3::Cross(v, u).Normalized();
    const uint32_t a = Vertex(origin, normal, {0.f, 0.f});
    const uint32_t b = Vertex(origin + v, normal, {0.f, uvScale.y});
    const uint32_t c = Vertex(origin + u + v, normal, {uvScale.x, uvScale.y});
    const uint32_t d = Vertex(origin + u, normal, {uvScale.x, 0.f});
    Quad(a, b, c, d);
  }
  // Rings of a surface of revolution about Y: ring i at height y[i] with radius r[i]; the
  // normals come from `normalAt`.
  template <class NormalAt>
  void Revolve(const std::vector<float>& heights, const std::vector<float>& radii, NormalAt normalAt) {
    const uint32_t first = static_cast<uint32_t>(data_.vertices.size());
    const size_t rings = heights.size();
    for (size_t i = 0; i < rings; ++i)
      for (int s = 0; s <= kSegments; ++s) {
        const float angle = 2.f * kPi * static_cast<float>(s) / kSegments;
        const Vector3 around{std::sin(angle), 0.f, std::cos(angle)};
        const Vector3 position{around.x * radii[i], heights[i], around.z * radii[i]};
        Vertex(position, normalAt(i, around), {1.f - static_cast<float>(s) / kSegments, static_cast<float>(i) / static_cast<float>(rings - 1)});
      }
    const uint32_t stride = kSegments + 1;
    for (uint32_t i = 0; i + 1 < rings; ++i)
      for (uint32_t s = 0; s < static_cast<uint32_t>(kSegments); ++s) {
        const uint32_t lower = first + i * stride + s;
        const uint32_t upper = lower + stride;
        Quad(lower, lower + 1, upper + 1, upper);
      }
  }
  // A flat disc at height y facing up (or down).
  void Disc(float y, float radius, bool up) {
    const Vector3 normal{0.f, up ? 1.f : -1.f, 0.f};
    const uint32_t centre = Vertex({0.f, y, 0.f}, normal, {0.5f, 0.5f});
    const uint32_t first = static_cast<uint32_t>(data_.vertices.size());
    for (int s = 0; s <= kSegments; ++s) {
      const float angle = 2.f * kPi * static_cast<float>(s) / kSegments;
      Vertex({std::sin(angle) * radius, y, std::cos(angle) * radius}, normal,
             {0.5f + 0.5f * std::sin(angle), 0.5f + 0.5f * std::cos(angle)});
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(kSegments); ++s) {
      if (up) {
        data_.indices.insert(data_.indices.end(), {centre, first + s, first + s + 1});
      } else {
        data_.indices.insert(data_.indices.end(), {centre, first + s + 1, first + s});
      }
    }
  }

  MeshData Finish() {
    data_.FitBounds();
    return std::move(data_);
  }

 private:
  MeshData data_;
};

MeshData Cube() {
  MeshBuilder b;
  const float h = 0.5f;
  b.Face({-h, -h, -h}, {1, 0, 0}, {0, 1, 0});   // -Z
  b.Face({h, -h, h}, {-1, 0, 0}, {0, 1, 0});    // +Z
  b.Face({-h, -h, h}, {0, 0, -1}, {0, 1, 0});   // -X
  b.Face({h, -h, -h}, {0, 0, 1}, {0, 1, 0});    // +X
  b.Face({-h, h, -h}, {1, 0, 0}, {0, 0, 1});    // +Y
  b.Face({-h, -h, h}, {1, 0, 0}, {0, 0, -1});   // -Y
  return b.Finish();
}

MeshData Sphere() {
  MeshBuilder b;
  std::vector<float> heights, radii;
  for (int i = 0; i <= kRings; ++i) {
    const float polar = kPi * static_cast<float>(i) / kRings;  // from the bottom pole
    heights.push_back(-0.5f * std::cos(polar));
    radii.push_back(0.5f * std::sin(polar));
  }
  b.Revolve(heights, radii, [&](size_t i, Vector3 around) {
    return Vector3{around.x * radii[i] * 2.f, heights[i] * 2.f, around.z * radii[i] * 2.f}.Normalized();
  });
  return b.Finish();
}

MeshData Cylinder() {
  MeshBuilder b;
  b.Revolve({-1.f, 1.f}, {0.5f, 0.5f}, [](size_t, Vector3 around) { return around; });
  b.Disc(1.f, 0.5f, true);
  b.Disc(-1.f, 0.5f, false);
  return b.Finish();
}

MeshData Capsule() {
  MeshBuilder b;
  // Two half spheres of radius 0.5 whose centres are 0.5 above and below the middle.
  std::vector<float> heights, radii, offsets;
  for (int i = 0; i <= kRings; ++i) {
    const float polar = kPi * static_cast<float>(i) / kRings;
    const float centre = i <= kRings / 2 ? -0.5f : 0.5f;
    heights.push_back(centre - 0.5f * std::cos(polar));
    radii.push_back(0.5f * std::sin(polar));
    offsets.push_back(centre);
    if (i == kRings / 2) {  // the straight middle joins the halves
      heights.push_back(0.5f);
      radii.push_back(0.5f);
      offsets.push_back(0.5f);
    }
  }
  b.Revolve(heights, radii, [&](size_t i, Vector3 around) {
    return Vector3{around.x * radii[i] * 2.f, (heights[i] - offsets[i]) * 2.f, around.z * radii[i] * 2.f}.Normalized();
  });
  return b.Finish();
}

MeshData Plane() {
  MeshBuilder b;
  b.Face({-5.f, 0.f, -5.f}, {10.f, 0.f, 0.f}, {0.f, 0.f, 10.f});
  return b.Finish();
}

MeshData QuadMesh() {
  MeshBuilder b;
  b.Face({-0.5f, -0.5f, 0.f}, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f});
  return b.Finish();
}

}  // namespace

MeshData BuildPrimitiveMesh(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Sphere: return Sphere();
    case PrimitiveType::Capsule: return Capsule();
    case PrimitiveType::Cylinder: return Cylinder();
    case PrimitiveType::Cube: return Cube();
    case PrimitiveType::Plane: return Plane();
    case PrimitiveType::Quad: return QuadMesh();
  }
  return {};
}

}  // namespace engine
