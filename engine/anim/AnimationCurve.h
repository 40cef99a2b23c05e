#pragma once
// A float over time through keys with tangents (cubic Hermite between neighbours), as the game
// uses for fades, cut-outs and custom tween eases. Outside its keys the curve holds the end values.
#include <vector>

namespace engine {

struct CurveKey {
  float time = 0.f;
  float value = 0.f;
  float inTangent = 0.f;   // slope arriving at the key
  float outTangent = 0.f;  // slope leaving it
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Sorted by time.
  explicit AnimationCurve(std::vector<CurveKey> keys);

  // Flat tangents at both ends: a smooth start and stop.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

  // 0 for a curve without keys.
  float Evaluate(float time) const;
  void AddKey(CurveKey key);
  const std::vector<CurveKey>& Keys() const { return keys_; }

 private:
  std::vector<CurveKey> keys_;
};

}  // namespace engine
