/*
 * Builds each kind of tween from closures, one that may read a start value and one that applies an
 * eased fraction, and queues them with the TweenRunner in a shared TweenState. The runner's list
 * owns that state, while a TweenHandle refers to it weakly, so a kept handle does not keep a
 * finished tween alive. Transform tweens and shakes reach Start through TweenTransform; values and
 * delayed calls go to it directly. Setters write into the state for as long as it is active.
 */
#include "engine/tween/Tween.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

namespace {

// Without a runner, as when the engine is quitting, the caller gets an empty handle, on which
// setters do nothing and co_await does not suspend. `begin` may be null.
TweenHandle Start(const Object& owner, float seconds, Ease ease, std::function<void()> begin,
                  std::function<void(float)> apply) {
  TweenRunner* runner = TweenRunner::Get(true);
  if (!runner) return {};
  auto state = std::make_shared<TweenState>();
  state->owner = owner.LifetimeToken();
  state->begin = std::move(begin);
  state->apply = std::move(apply);
  // A negative time counts as zero, and a tween of zero length finishes on its first step past the
  // delay.
  state->duration = std::max(0.f, seconds);
  state->ease = ease;
  // Taken before the move below, which leaves `state` null.
  TweenHandle handle(state);
  runner->Add(std::move(state));
  return handle;
}

// A tween of one property of a transform: `read` takes its start value when the tween begins,
// `write(transform, start, eased)` sets it each frame.
template <class V, class Read, class Write>
TweenHandle TweenTransform(Transform& transform, float seconds, Ease ease, Read read, Write write) {
  Ref<Transform> target(transform);
  // Both closures need the same start value, so they share it through a pointer; captured by
  // value, the second would keep its own copy and never see what the first one read.
  auto start = std::make_shared<V>();
  return Start(
      transform, seconds, ease, [=] { *start = read(*target); }, [=](float eased) { write(*target, *start, eased); });
}

Vector3 PositionIn(const Transform& t, Space space) { return space == Space::World ? t.Position() : t.LocalPosition(); }
void SetPositionIn(Transform& t, Space space, Vector3 p) {
  if (space == Space::World) {
    t.SetPosition(p);
  } else {
    t.SetLocalPosition(p);
  }
}
Quaternion RotationIn(const Transform& t, Space space) {
  return space == Space::World ? t.Rotation() : t.LocalRotation();
}
void SetRotationIn(Transform& t, Space space, Quaternion q) {
  if (space == Space::World) {
    t.SetRotation(q);
  } else {
    t.SetLocalRotation(q);
  }
}

// Offsets a shake passes through, ending at zero; each turns away from the way back to rest
// by up to `randomness` degrees, and shrinks towards the end when fading out.
std::vector<Vector3> ShakeOffsets(float seconds, Vector3 strength, const ShakeOptions& options) {
  // At 10 changes a second over 0.5 seconds this gives 5 offsets: four swings and the closing
  // zero. The minimum of 2 keeps count - 1 above zero for the division in the fade.
  const int count = std::max(2, static_cast<int>(std::lround(static_cast<float>(options.vibrato) * seconds)));
  const float randomness = std::clamp(options.randomness, 0.f, 180.f);
  std::vector<Vector3> offsets;
  Vector3 direction = Random::OnUnitSphere();
  for (int i = 0; i < count - 1; ++i) {
    // The negated direction points back through rest, and the turn about a random axis strays from
    // it; with a randomness of 0 the shake swings to and fro along one line.
    if (i > 0)
      direction = Quaternion::AngleAxis(Random::Range(-randomness, randomness), Random::OnUnitSphere()) * -direction;
    // With a count of 5 the swings are scaled by 1, 0.75, 0.5 and 0.25, and the zero after the
    // loop completes the fade.
    const float fade = options.fadeOut ? 1.f - static_cast<float>(i) / static_cast<float>(count - 1) : 1.f;
    offsets.push_back(Vector3::Scale(direction, strength) * fade);
  }
  offsets.push_back(Vector3::Zero());
  return offsets;
}

// Each offset takes an equal share of the time, the first being approached from rest. With 5
// offsets, 0.5 gives along = 2.5 and index 2, halfway from offsets[1] to offsets[2]. At 1, along
// is 5 but the index stops at 4, so the lerp runs to its end and returns the closing zero.
Vector3 ShakeOffsetAt(const std::vector<Vector3>& offsets, float eased) {
  const float along = std::clamp(eased, 0.f, 1.f) * static_cast<float>(offsets.size());
  const size_t index = std::min(static_cast<size_t>(along), offsets.size() - 1);
  const Vector3 from = index == 0 ? Vector3::Zero() : offsets[index - 1];
  return Vector3::Lerp(from, offsets[index], along - static_cast<float>(index));
}

// Rest and offsets are fixed once, when the tween begins, so a looping shake repeats the same path
// about the same rest value.
template <class Rest, class Read, class Write>
TweenHandle Shake(Transform& transform, float seconds, Vector3 strength, const ShakeOptions& options, Read read,
                  Write write) {
  struct Start {
    Rest rest;
    std::vector<Vector3> offsets;
  };
  return TweenTransform<Start>(
      transform, seconds, Ease::Linear,
      [=](const Transform& t) {
        return Start{read(t), ShakeOffsets(seconds, strength, options)};
      },
      [=](Transform& t, const Start& start, float eased) {
        write(t, start.rest, ShakeOffsetAt(start.offsets, eased));
      });
}

}  // namespace

// A state can outlast its tween, since the runner drops ended ones only after its update pass;
// testing `active` as well as the lock makes both cases come out as null.
std::shared_ptr<TweenState> TweenHandle::Live() const {
  auto state = state_.lock();
  return state && state->active ? state : nullptr;
}

// The owner is tested here too because the runner notices a destroyed owner only at the tween's
// next step.
bool TweenHandle::IsActive() const {
  auto state = Live();
  return state && !state->owner.expired();
}

void TweenHandle::Kill(bool complete) {
  if (auto state = Live()) state->End(complete);
}

// There is room for one callback: a later call replaces the earlier one, including the call that
// DelayedCall installs.
TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (auto state = Live()) state->onComplete = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto state = Live()) {
    state->ease = ease;
    // TweenState::Eased prefers a curve to the named ease, so a curve left in place would hide the
    // new choice.
    state->curve.reset();
  }
  return *this;
}

TweenHandle& TweenHandle::SetEase(AnimationCurve curve) {
  if (auto state = Live()) state->curve = std::move(curve);
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (auto state = Live(); state && !state->started) state->delay = std::max(0.f, seconds);
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (auto state = Live()) {
    // A count of 0 becomes one cycle, and any negative count becomes -1, which Step treats as
    // endless.
    state->loops = loops < 0 ? -1 : std::max(1, loops);
    state->loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
  if (auto state = Live()) state->unscaled = unscaled;
  return *this;
}

// The condition holds a weak handle, so waiting does not keep the tween alive. As IsActive also
// watches the owner, it is met by a kill or the owner's destruction as well as by completion.
void TweenHandle::await_suspend(Routine::Handle waiting) const {
  Runtime::Current().GetScheduler().WaitCondition(*waiting.promise().state,
                                                  [handle = *this] { return !handle.IsActive(); });
}

TweenHandle Tween::Value(const Object& target, float from, float to, float seconds, std::function<void(float)> onStep,
                         Ease ease) {
  // Both ends are given, so there is nothing to read at the beginning. The lerp is unclamped to
  // let back and elastic eases overshoot: from 0 to 10, an eased 1.1 passes 11.
  return Start(target, seconds, ease, nullptr,
               [=, step = std::move(onStep)](float eased) { step(Mathf::LerpUnclamped(from, to, eased)); });
}

TweenHandle Tween::MoveTo(Transform& target, Vector3 position, float seconds, Ease ease, Space space) {
  return TweenTransform<Vector3>(
      target, seconds, ease, [space](const Transform& t) { return PositionIn(t, space); },
      [=](Transform& t, Vector3 start, float eased) {
        SetPositionIn(t, space, Vector3::LerpUnclamped(start, position, eased));
      });
}

TweenHandle Tween::RotateTo(Transform& target, Vector3 euler, float seconds, Ease ease, Space space) {
  const Quaternion end = Quaternion::Euler(euler);
  return TweenTransform<Quaternion>(
      target, seconds, ease, [space](const Transform& t) { return RotationIn(t, space); },
      [=](Transform& t, Quaternion start, float eased) {
        SetRotationIn(t, space, Quaternion::SlerpUnclamped(start, end, eased));
      });
}

TweenHandle Tween::RotateBy(Transform& target, Vector3 euler, float seconds, Ease ease, Space space) {
  return TweenTransform<Quaternion>(
      target, seconds, ease, [space](const Transform& t) { return RotationIn(t, space); },
      [=](Transform& t, Quaternion start, float eased) {
        // Scaling the angles, not interpolating between two rotations, is what allows long turns:
        // 270 degrees is at 135 halfway, where a slerp to the end rotation would take the 90
        // degrees the other way.
        const Quaternion turn = Quaternion::Euler(euler * eased);
        // A turn multiplied on the left is about the world's axes, on the right about the object's
        // own.
        SetRotationIn(t, space, space == Space::World ? turn * start : start * turn);
      });
}

TweenHandle Tween::ScaleTo(Transform& target, Vector3 localScale, float seconds, Ease ease) {
  return TweenTransform<Vector3>(
      target, seconds, ease, [](const Transform& t) { return t.LocalScale(); },
      [=](Transform& t, Vector3 start, float eased) {
        t.SetLocalScale(Vector3::LerpUnclamped(start, localScale, eased));
      });
}

// Every frame writes rest plus offset instead of adding to the current position, so swings do not
// accumulate; other movement of the target during the shake is overwritten.
TweenHandle Tween::ShakePosition(Transform& target, float seconds, Vector3 strength, ShakeOptions options) {
  const Space space = options.space;
  return Shake<Vector3>(
      target, seconds, strength, options, [space](const Transform& t) { return PositionIn(t, space); },
      [space](Transform& t, Vector3 rest, Vector3 offset) { SetPositionIn(t, space, rest + offset); });
}

TweenHandle Tween::ShakeRotation(Transform& target, float seconds, Vector3 strength, ShakeOptions options) {
  const Space space = options.space;
  return Shake<Quaternion>(
      target, seconds, strength, options, [space](const Transform& t) { return RotationIn(t, space); },
      [space](Transform& t, Quaternion rest, Vector3 offset) {
        const Quaternion turn = Quaternion::Euler(offset);
        SetRotationIn(t, space, space == Space::World ? turn * rest : rest * turn);
      });
}

// The wait is the tween's duration and the call its completion callback. Killing it with
// `complete` therefore makes the call at once, a plain kill drops it, and SetDelay adds to the
// wait.
TweenHandle Tween::DelayedCall(const Object& target, float seconds, std::function<void()> call) {
  TweenHandle handle = Start(target, seconds, Ease::Linear, nullptr, [](float) {});
  return handle.OnComplete(std::move(call));
}

int Tween::Kill(const Object& target, bool complete) {
  TweenRunner* runner = TweenRunner::Get(false);
  if (!runner) return 0;
  int killed = 0;
  // The visit walks a copy of the list, so tweens started by completion callbacks are neither
  // killed nor counted here.
  runner->ForEachOwnedBy(target, [&](TweenState& t) {
    ++killed;
    t.End(complete);
  });
  return killed;
}

bool Tween::IsTweening(const Object& target) {
  TweenRunner* runner = TweenRunner::Get(false);
  bool found = false;
  if (runner) runner->ForEachOwnedBy(target, [&](TweenState&) { found = true; });
  return found;
}

int Tween::ActiveCount() {
  // Asks without creating, so a mere query does not bring the runner's object into being.
  TweenRunner* runner = TweenRunner::Get(false);
  return runner ? runner->ActiveCount() : 0;
}

}  // namespace engine
