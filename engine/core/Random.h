#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace engine {

// The game's one random source, for the main thread. The engine is std::mt19937_64
// and the maps from its bits to numbers are our own (the standard distributions
// differ between standard libraries), so a seed replays the same run everywhere.
class Random {
 public:
  Random() = delete;

  static void Seed(uint64_t seed);
  // [0, 1], both ends included.
  static float Value();
  // [minInclusive, maxExclusive), without modulo bias; minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // Uniform over the ball of radius 1.
  static Vector3 InsideUnitSphere();
  // Uniform over the sphere's surface, length 1.
  static Vector3 OnUnitSphere();
  // Uniform over the disc of radius 1.
  static Vector2 InsideUnitCircle();
  // The same engine as above, for std::shuffle and the like.
  static std::mt19937_64& Generator();
};

}  // namespace engine
