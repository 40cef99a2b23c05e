/*
 * Works out a gain from the distance and blends it with full gain by the spatial blend.
 */
#include "engine/audio/Spatial.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

float DistanceGain(float distance, const SpatialSettings& spatial) {
  // Keeps the division below from dividing zero by zero.
  const float minDistance = std::max(spatial.minDistance, kEpsilon);
  const float maxDistance = std::max(spatial.maxDistance, minDistance);
  if (distance <= minDistance) return 1.f;
  switch (spatial.rolloff) {
    case AudioRolloff::Linear:
      if (maxDistance <= minDistance) return 0.f;
      return 1.f - Mathf::InverseLerp(minDistance, maxDistance, distance);
    case AudioRolloff::Logarithmic:
      break;
  }
  // With distances 1 and 500, 4 m gives 0.25, and beyond 500 m it stays at 0.002.
  return minDistance / std::min(distance, maxDistance);
}

float SpatialGain(float distance, const SpatialSettings& spatial) {
  return Mathf::Lerp(1.f, DistanceGain(distance, spatial), Mathf::Clamp01(spatial.spatialBlend));
}

}  // namespace engine
