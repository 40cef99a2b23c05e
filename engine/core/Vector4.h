#pragma once
// Four floats, as shaders take them: colours-as-vectors, directions with w = 0, points with w = 1.
#include <ostream>

#include "engine/core/Math.h"

namespace engine {

struct Vector4 {
  float x = 0.f;
  float y = 0.f;
  float z = 0.f;
  float w = 0.f;

  static constexpr Vector4 From(Vector3 v, float w) { return {v.x, v.y, v.z, w}; }
  constexpr Vector3 XYZ() const { return {x, y, z}; }

  constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
  constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
  constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  // Approximate, like Vector3: closer than kEpsilon.
  constexpr bool operator==(Vector4 o) const { return (*this - o).SqrMagnitude() < kEpsilon * kEpsilon; }
};

inline std::ostream& operator<<(std::ostream& os, Vector4 v) {
  return os << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}

}  // namespace engine
