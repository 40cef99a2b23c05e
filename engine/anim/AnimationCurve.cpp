/*
 * Keeps keys sorted by time and evaluates the cubic segment around a given time; the constructor
 * and AddKey both keep that order, which the search in Evaluate relies on.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

namespace {
bool Earlier(const CurveKey& a, const CurveKey& b) { return a.time < b.time; }
}  // namespace

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), Earlier);
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return AnimationCurve({{timeStart, valueStart, 0.f, 0.f}, {timeEnd, valueEnd, 0.f, 0.f}});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  const float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.f;
  return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

void AnimationCurve::AddKey(CurveKey key) {
  // Goes after keys of equal time, as the stable sort in the constructor would place it.
  keys_.insert(std::upper_bound(keys_.begin(), keys_.end(), key, Earlier), key);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  auto after = std::upper_bound(keys_.begin(), keys_.end(), CurveKey{time}, Earlier);
  const CurveKey& a = *(after - 1);
  const CurveKey& b = *after;
  // Never zero, even with duplicate times: upper_bound picks b strictly later than `time`, and a
  // is not.
  const float span = b.time - a.time;
  const float t = (time - a.time) / span;
  const float t2 = t * t;
  const float t3 = t2 * t;
  // Tangents are slopes per unit of time, so `span` scales them to the 0 to 1 range of t.
  // EaseInOut from (0, 0) to (1, 1) gives 0.15625 at 0.25.
  return (2.f * t3 - 3.f * t2 + 1.f) * a.value + (t3 - 2.f * t2 + t) * span * a.outTangent +
         (-2.f * t3 + 3.f * t2) * b.value + (t3 - t2) * span * b.inTangent;
}

}  // namespace engine
