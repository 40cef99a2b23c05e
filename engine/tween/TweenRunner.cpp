/*
 * Steps every tween once a frame, carrying its state from the delay through Begin and repeated
 * apply calls to Finish. Clearing `active` is how a tween ends anywhere; the list itself shrinks
 * only after the update pass.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

void TweenState::Begin() {
  if (started) return;
  started = true;
  if (begin) begin();
}

float TweenState::Eased(float fraction) const { return curve ? curve->Evaluate(fraction) : Evaluate(ease, fraction); }

void TweenState::Step(float seconds) {
  if (!active) return;
  if (owner.expired()) {
    active = false;
    return;
  }
  elapsed += seconds;
  if (elapsed < delay) return;
  Begin();
  // With delay 1 and duration 2, an elapsed 3.5 gives 1.25 cycles: cycle 1, fraction 0.25, which a
  // yoyo mirrors to 0.75.
  const float cycles = duration > 0.f ? (elapsed - delay) / duration : 0.f;
  if (duration <= 0.f || (loops >= 0 && cycles >= static_cast<float>(loops))) {
    Finish();
    return;
  }
  const float cycle = std::floor(cycles);
  float fraction = cycles - cycle;
  if (loopType == LoopType::Yoyo && std::fmod(cycle, 2.f) == 1.f) fraction = 1.f - fraction;
  if (active) apply(Eased(fraction));
}

void TweenState::Finish() {
  if (!active) return;
  // Cleared before any callback runs, so an OnComplete that completes its own tween returns at
  // once instead of recursing.
  active = false;
  if (owner.expired()) return;
  // A tween completed during its delay has not read its start value yet, and apply needs it.
  Begin();
  const bool backAtStart = loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0;
  apply(Eased(backAtStart ? 0.f : 1.f));
  if (auto done = std::move(onComplete)) done();
}

TweenRunner* TweenRunner::Get(bool create) {
  static Ref<TweenRunner> current;
  if (current || !create || !Runtime::HasCurrent() || Runtime::Current().IsQuitting()) return current.Get();
  GameObject& host = GameObject::Create("TweenRunner");
  DontDestroyOnLoad(host);
  current = &host.AddComponent<TweenRunner>();
  return current.Get();
}

void TweenRunner::Add(std::shared_ptr<TweenState> tween) {
  tween->createdFrame = Time::FrameCount();
  tweens_.push_back(std::move(tween));
}

int TweenRunner::ActiveCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->active; }));
}

void TweenRunner::Update() {
  const int frame = Time::FrameCount();
  const size_t count = tweens_.size();  // tweens made during the pass begin next frame
  for (size_t i = 0; i < count; ++i) {
    const std::shared_ptr<TweenState> tween = tweens_[i];  // callbacks may add tweens and move the list
    if (tween->createdFrame == frame) continue;
    tween->Step(tween->unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
  }
  // Removal waits until here so that the indices above stay valid while callbacks end tweens.
  std::erase_if(tweens_, [](const auto& t) { return !t->active; });
}

}  // namespace engine
