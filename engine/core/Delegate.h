#pragma once
// A callable whose identity is (object, method): binding the same method of the same
// object twice gives equal delegates, so registries can de-duplicate and remove them.
// Bound to a scene object, it goes dead when that object is freed and is never called then.
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;

  template <auto Method, class C>
  static Delegate Bind(C* target) {
    Delegate d;
    d.target_ = const_cast<void*>(static_cast<const void*>(target));
    d.thunk_ = [](void* self, Args... args) -> R {
      return (static_cast<C*>(self)->*Method)(std::forward<Args>(args)...);
    };
    if constexpr (std::is_base_of_v<Object, C>) {
      d.life_ = static_cast<const Object*>(target)->LifetimeToken();
      d.tracksLife_ = true;
    }
    return d;
  }

  template <auto Function>
  static Delegate Bind() {
    Delegate d;
    d.thunk_ = [](void*, Args... args) -> R { return Function(std::forward<Args>(args)...); };
    return d;
  }

  bool IsBound() const { return thunk_ != nullptr; }
  // False once the object it was bound to has been freed.
  bool IsAlive() const { return thunk_ && !(tracksLife_ && life_.expired()); }
  const void* Target() const { return target_; }

  R operator()(Args... args) const { return thunk_(target_, std::forward<Args>(args)...); }

  bool operator==(const Delegate& other) const {
    return target_ == other.target_ && thunk_ == other.thunk_;
  }

 private:
  void* target_ = nullptr;
  R (*thunk_)(void*, Args...) = nullptr;
  std::weak_ptr<const Lifetime> life_;
  bool tracksLife_ = false;
};

}  // namespace engine
