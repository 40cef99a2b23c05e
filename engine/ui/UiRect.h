#pragma once
#include "engine/core/Math.h"

namespace engine {

// An axis-aligned rectangle, y up: in canvas units or in screen pixels as its source says.
struct UiRect {
  Vector2 min;
  Vector2 max;

  constexpr Vector2 Size() const { return max - min; }
  constexpr Vector2 Center() const { return (min + max) * 0.5f; }
  // Edges included, so a point on the border of two touching rectangles hits both.
  constexpr bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  constexpr UiRect Scaled(float factor) const { return {min * factor, max * factor}; }
  constexpr bool operator==(const UiRect&) const = default;
};

// Component by component.
constexpr Vector2 Multiply(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace engine
