#pragma once
// What drives tweens: one hidden object "TweenRunner", kept across scene loads, whose Update
// steps every live tween in the order they were made.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {

struct TweenState {
  std::weak_ptr<const Lifetime> owner;
  std::function<void()> begin;  // reads the start values, once the delay is over
  std::function<void(float eased)> apply;
  std::function<void()> onComplete;
  float duration = 0.f;  // seconds of one cycle
  float delay = 0.f;
  float elapsed = 0.f;  // seconds since the tween was made, delay included
  int loops = 1;        // -1: forever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  std::optional<AnimationCurve> curve;
  bool unscaled = false;
  bool started = false;
  bool active = true;
  int createdFrame = 0;

  void Step(float seconds);
  // Sets the end value (the start value after an even number of yoyo cycles) and calls
  // OnComplete; a tween whose owner is gone just ends.
  void Finish();
  // With `complete`, Finish; otherwise stop where it is.
  void End(bool complete) {
    if (complete) {
      Finish();
    } else {
      active = false;
    }
  }

 private:
  void Begin();
  float Eased(float fraction) const;
};

class TweenRunner final : public Component {
 public:
  // The running engine's runner, made on first use when `create`; null while the engine quits.
  static TweenRunner* Get(bool create);

  void Add(std::shared_ptr<TweenState> tween);
  // Tweens whose owner is `owner`.
  template <class Visit>
  void ForEachOwnedBy(const Object& owner, Visit visit) const;
  int ActiveCount() const;

  void Update() override;

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

template <class Visit>
void TweenRunner::ForEachOwnedBy(const Object& owner, Visit visit) const {
  const auto token = owner.LifetimeToken();
  // A copy: a tween completed by the visit may start others.
  const auto tweens = tweens_;
  for (const auto& t : tweens)
    if (t->active && !t->owner.owner_before(token) && !token.owner_before(t->owner)) visit(*t);
}

}  // namespace engine
