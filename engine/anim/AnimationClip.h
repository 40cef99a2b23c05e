#pragma once
// A clip as the headless engine sees it: a length, a loop flag, events at normalised times and,
// optionally, a few keyed transform curves so that doors and props can swing without a skinned
// mesh. Shared by the Animator's states and the legacy Animation component.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

// What a handler of an animation event receives.
struct AnimationEvent {
  std::string functionName;
  float normalizedTime = 0.f;  // where in the clip it fires, 0 to 1
  std::string stringParameter;
  float floatParameter = 0.f;
  int intParameter = 0;
};

struct Vector3Key {
  float time = 0.f;  // seconds into the clip
  Vector3 value;
};

// Keys of one transform, found from the animated object by a child path ("" is the object).
// Rotation keys are Euler degrees; between keys positions and scales are linear, rotations slerp.
struct TransformCurve {
  std::string path;
  std::vector<Vector3Key> position;
  std::vector<Vector3Key> rotation;
  std::vector<Vector3Key> scale;
};

struct AnimationClip {
  // Shorter clips are stretched to this, so a zero length never divides time by zero.
  static constexpr float kMinLength = 1e-3f;

  std::string name;
  float length = 1.f;  // seconds
  bool loop = false;
  std::vector<AnimationEvent> events;  // in time order
  std::vector<TransformCurve> curves;

  // The length that time is measured by: never below kMinLength.
  float EffectiveLength() const { return length > kMinLength ? length : kMinLength; }
  // Seconds into the clip at a normalised time: wrapped when looping, held at the ends otherwise.
  float ClipSeconds(double normalizedTime) const;
  // Poses the animated transforms at `normalizedTime`, blended by `weight` (1 replaces the pose).
  void Apply(Transform& root, double normalizedTime, float weight = 1.f) const;
  // Sends the events passed as the normalised time went from `from` to `to` (from excluded,
  // unless `includeFrom`, as on the first step of a play) to the receiver on `target`. A looping
  // clip fires an event once per pass, also across the loop point; `log` reports an event that
  // no component receives, once.
  void FireEvents(GameObject& target, double from, double to, bool includeFrom) const;
};

// Whether k + at lies in the span from `from` to `to` (from excluded unless `includeFrom`) for
// some whole k >= 0, or for k = 0 alone when not `repeating`.
bool CrossesPoint(double at, double from, double to, bool includeFrom, bool repeating);

}  // namespace engine
