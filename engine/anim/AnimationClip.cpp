/*
 * Turns normalised time on a clip into transform poses and event calls. Posing wraps or clamps the
 * time to seconds, samples the keyed channels there and blends them into the animated transforms.
 * Event firing and CrossesPoint share one piece of arithmetic, which finds the passes of a clip in
 * which a point was crossed during a step. A clip holds no playback state: the caller keeps the
 * time and hands in both ends of a step.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// A clip far shorter than a frame would otherwise call its handlers hundreds of times a frame.
constexpr long kMaxPassesPerStep = 8;

// The whole k >= 0 with k + at inside the span; only k = 0 for a clip that does not loop.
struct PassRange {
  long first = 0;
  long last = -1;
};

// Works on the span shifted by `at`, so that crossings fall on whole numbers. At 0.25, going from
// 0.9 to 2.3 in a loop, the shifted span is 0.65 to 2.05, which gives passes 1 and 2, the times
// 1.25 and 2.25. A last below first means no crossing.
PassRange Passes(double at, double from, double to, bool includeFrom, bool loop) {
  const double low = from - at;
  const double high = to - at;
  PassRange range{std::max(0L, static_cast<long>(includeFrom ? std::ceil(low) : std::floor(low) + 1)),
                  static_cast<long>(std::floor(high))};
  if (!loop) range.last = std::min(range.last, 0L);
  // Keeps the earliest passes and drops the rest for good. A range that had a pass still has one,
  // so CrossesPoint is unaffected.
  range.last = std::min(range.last, range.first + kMaxPassesPerStep - 1);
  return range;
}

Vector3 Sample(const std::vector<Vector3Key>& keys, float seconds, bool slerp) {
  // Needs at least one key, in time order. Past these two returns `seconds` lies between two keys,
  // so upper_bound yields neither begin nor end and `after - 1` exists.
  if (seconds <= keys.front().time) return keys.front().value;
  if (seconds >= keys.back().time) return keys.back().value;
  auto after =
      std::upper_bound(keys.begin(), keys.end(), seconds, [](float s, const Vector3Key& k) { return s < k.time; });
  const Vector3Key& b = *after;
  const Vector3Key& a = *(after - 1);
  const float f = (seconds - a.time) / std::max(b.time - a.time, kEpsilon);
  if (!slerp) return Vector3::Lerp(a.value, b.value, f);
  return Quaternion::Slerp(Quaternion::Euler(a.value), Quaternion::Euler(b.value), f).EulerAngles();
}

// Blends from the transform's present local pose, so with a weight below 1 the result depends on
// what was applied before. A channel without keys is left alone, which also keeps Sample from
// reading an empty list.
void ApplyCurve(const TransformCurve& curve, Transform& target, float seconds, float weight) {
  if (!curve.position.empty())
    target.SetLocalPosition(Vector3::Lerp(target.LocalPosition(), Sample(curve.position, seconds, false), weight));
  if (!curve.rotation.empty()) {
    const Quaternion pose = Quaternion::Euler(Sample(curve.rotation, seconds, true));
    target.SetLocalRotation(Quaternion::Slerp(target.LocalRotation(), pose, weight));
  }
  if (!curve.scale.empty())
    target.SetLocalScale(Vector3::Lerp(target.LocalScale(), Sample(curve.scale, seconds, false), weight));
}

}  // namespace

bool CrossesPoint(double at, double from, double to, bool includeFrom, bool repeating) {
  const PassRange range = Passes(at, from, to, includeFrom, repeating);
  return range.first <= range.last;
}

float AnimationClip::ClipSeconds(double normalizedTime) const {
  // A looping 2 second clip at 2.25 gives 0.5 seconds; without the loop it holds at 2.
  double fraction = loop ? normalizedTime - std::floor(normalizedTime) : std::clamp(normalizedTime, 0.0, 1.0);
  // A loop that just completed shows its last pose, not its first.
  if (loop && fraction == 0.0 && normalizedTime > 0.0) fraction = 1.0;
  return static_cast<float>(fraction) * EffectiveLength();
}

void AnimationClip::Apply(Transform& root, double normalizedTime, float weight) const {
  if (curves.empty()) return;
  const float seconds = ClipSeconds(normalizedTime);
  for (const TransformCurve& curve : curves) {
    Transform* target = curve.path.empty() ? &root : root.Find(curve.path);
    if (!target) {
      Report(root.GetGameObject()).Once().Warning("clip '{}' animates '{}', which it does not have", name, curve.path);
      continue;
    }
    ApplyCurve(curve, *target, seconds, weight);
  }
}

void AnimationClip::FireEvents(GameObject& target, double from, double to, bool includeFrom) const {
  // Time that runs backwards fires nothing.
  if (events.empty() || to < from) return;
  // In time order, so that a step across the loop point ends the old pass before the new one.
  std::vector<std::pair<double, const AnimationEvent*>> due;
  for (const AnimationEvent& event : events) {
    const PassRange range = Passes(event.normalizedTime, from, to, includeFrom, loop);
    for (long k = range.first; k <= range.last; ++k)
      due.emplace_back(static_cast<double>(k) + event.normalizedTime, &event);
  }
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [at, event] : due) {
    auto* receiver = target.GetComponent<AnimationEventReceiver>();
    if (!receiver || !receiver->Send(*event))
      Report(target).Once().Warning("no component receives the animation event '{}' of clip '{}'", event->functionName,
                                    name);
  }
}

}  // namespace engine
