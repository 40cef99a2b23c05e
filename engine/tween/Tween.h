#pragma once
// Tweens: a value, a position, a rotation or a scale carried towards a target over time, or
// shaken about where it is. Every tween belongs to an object (the transform it moves, or the
// target given): once that object is destroyed the tween ends silently, calling nothing.
//
//   Tween::RotateTo(leaf, {0, baseYaw + 90, 0}, 0.5f, Ease::InOutQuad, Space::Self);
//   Tween::Value(*this, fov, 40, 0.5f, [this](float v) { UpdateFieldOfView(v); });
//   co_await Tween::RotateBy(GetTransform(), {0, -90, 0}, 1, Ease::InOutQuad).OnComplete([] { ... });
//
// Tweens run on scaled time (a time scale of 0 holds them) unless made unscaled, and advance
// once a frame during Update from the frame after they were made. Start values are read when a
// tween begins (after its delay), so tweens queued one after another chain smoothly. A tween
// whose time has run out sets its end value exactly, then calls its OnComplete.
#include <functional>
#include <memory>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;
struct TweenState;

enum class LoopType {
  Restart,  // every cycle runs from the start value to the end value
  Yoyo,     // cycles alternate: forwards, then backwards
};

// Names a tween; reads as inactive once it has completed, was killed or lost its object.
// Setters return the handle so they chain; on an inactive tween they do nothing.
// co_await on a handle waits until the tween is no longer active.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  bool IsActive() const;
  // Stops the tween where it is; with `complete`, first jumps to the end and calls OnComplete.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }

  TweenHandle& OnComplete(std::function<void()> callback);
  TweenHandle& SetEase(Ease ease);
  // The curve maps 0 to 1 of the tween's time onto 0 to 1 of its change.
  TweenHandle& SetEase(AnimationCurve curve);
  // Seconds before the tween begins; no effect once it has.
  TweenHandle& SetDelay(float seconds);
  // -1 loops forever (and never completes on its own).
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Runs on unscaled time: on through a pause.
  TweenHandle& SetUnscaled(bool unscaled = true);

  bool await_ready() const { return !IsActive(); }
  void await_suspend(Routine::Handle waiting) const;
  void await_resume() const {}

 private:
  std::shared_ptr<TweenState> Live() const;

  std::weak_ptr<TweenState> state_;
};

// How a shake moves: `vibrato` changes of direction a second, each turned up to `randomness`
// degrees (0 to 180) away from the way back; with `fadeOut` the swings shrink to nothing.
struct ShakeOptions {
  int vibrato = 10;
  float randomness = 90.f;
  bool fadeOut = true;
  Space space = Space::Self;
};

class Tween {
 public:
  // Calls onStep with the eased value between from and to each frame, `to` last.
  static TweenHandle Value(const Object& target, float from, float to, float seconds, std::function<void(float)> onStep,
                           Ease ease = Ease::OutQuad);
  static TweenHandle MoveTo(Transform& target, Vector3 position, float seconds, Ease ease = Ease::OutQuad,
                            Space space = Space::World);
  // Along the shortest turn to the rotation of those Euler angles.
  static TweenHandle RotateTo(Transform& target, Vector3 euler, float seconds, Ease ease = Ease::OutQuad,
                              Space space = Space::World);
  // Adds the Euler angles about the object's own axes (Self) or the world's; may turn past 180.
  static TweenHandle RotateBy(Transform& target, Vector3 euler, float seconds, Ease ease = Ease::OutQuad,
                              Space space = Space::Self);
  static TweenHandle ScaleTo(Transform& target, Vector3 localScale, float seconds, Ease ease = Ease::OutQuad);
  // Shakes about the position (metres) or rotation (Euler degrees) that the object had when the
  // shake began, up to `strength` on each axis, and ends back there exactly.
  static TweenHandle ShakePosition(Transform& target, float seconds, Vector3 strength, ShakeOptions options = {});
  static TweenHandle ShakeRotation(Transform& target, float seconds, Vector3 strength, ShakeOptions options = {});
  // Calls `call` after `seconds`, unless the target is gone by then.
  static TweenHandle DelayedCall(const Object& target, float seconds, std::function<void()> call);

  // Kills every tween of `target`; returns how many.
  static int Kill(const Object& target, bool complete = false);
  static bool IsTweening(const Object& target);
  static int ActiveCount();
};

}  // namespace engine
