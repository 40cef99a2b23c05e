#pragma once
// Base of everything that lives in a scene, and the checked references to it.
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

// Shared by an object and every reference to it; expires when the object is freed.
struct Lifetime {};

class Object {
 public:
  Object();
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int GetInstanceID() const { return instanceId_; }
  std::weak_ptr<const Lifetime> LifetimeToken() const { return life_; }

 private:
  friend class Runtime;
  // Empties every reference at once, before the memory itself is released.
  void Expire() { life_.reset(); }

  std::shared_ptr<const Lifetime> life_ = std::make_shared<Lifetime>();
  std::string name_;
  int instanceId_ = 0;
};

// A reference to an object in a scene that reads as empty once its target is freed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target) {
    if (target) life_ = static_cast<const Object*>(target)->LifetimeToken();
  }
  Ref(T& target) : Ref(&target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return life_.expired() ? nullptr : ptr_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  void Reset() { *this = Ref(); }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const Lifetime> life_;
};

}  // namespace engine
