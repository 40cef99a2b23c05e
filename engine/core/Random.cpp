#include "engine/core/Random.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

// Points are drawn by rejection from the enclosing square or cube: only exactly
// rounded operations are involved, so results match bit for bit across platforms.
float Signed() { return Random::Value() * 2.f - 1.f; }

}  // namespace

std::mt19937_64& Random::Generator() {
  static std::mt19937_64 generator;
  return generator;
}

void Random::Seed(uint64_t seed) { Generator().seed(seed); }

float Random::Value() {
  // 24 bits fill a float's mantissa exactly, so every step of 1 / (2^24 - 1) is representable.
  constexpr float kScale = 1.f / 16777215.f;
  return static_cast<float>(Generator()() >> 40) * kScale;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) {
    return minInclusive;
  }
  const uint64_t span = static_cast<uint64_t>(int64_t{maxExclusive} - minInclusive);
  // Reject the low values that would make some results one draw more likely than others.
  const uint64_t threshold = (std::numeric_limits<uint64_t>::max() - span + 1) % span;
  uint64_t bits = Generator()();
  while (bits < threshold) {
    bits = Generator()();
  }
  return static_cast<int>(int64_t{minInclusive} + static_cast<int64_t>(bits % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

Vector3 Random::InsideUnitSphere() {
  while (true) {
    const Vector3 p{Signed(), Signed(), Signed()};
    if (p.SqrMagnitude() <= 1.f) {
      return p;
    }
  }
}

Vector3 Random::OnUnitSphere() {
  while (true) {
    const Vector3 p = InsideUnitSphere();
    // Points near the centre would normalise badly.
    const float lengthSqr = p.SqrMagnitude();
    if (lengthSqr > 1e-4f) {
      return p / std::sqrt(lengthSqr);
    }
  }
}

Vector2 Random::InsideUnitCircle() {
  while (true) {
    const Vector2 p{Signed(), Signed()};
    if (p.SqrMagnitude() <= 1.f) {
      return p;
    }
  }
}

}  // namespace engine
