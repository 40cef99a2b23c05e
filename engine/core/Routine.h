#pragma once
// Routines: C++20 coroutines owned by a component and driven by the frame loop.
//
//   Routine Blink() { while (true) { co_await WaitForSeconds{0.5f}; Toggle(); } }
//   RoutineHandle h = StartRoutine(Blink());
//
// Starting one runs it at once up to its first wait. Waits: NextFrame, WaitForSeconds
// (scaled time), WaitForSecondsRealtime, WaitForEndOfFrame, WaitUntil / WaitWhile,
// another routine's handle, or an AsyncOperation.
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Scheduler;
class AsyncOperation;
struct RoutineState;

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, EndOfFrame, Condition, Routine };

// The scheduler's record of one running routine. Owned by the component that runs it.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
  Routine::Handle handle;
  Component* owner = nullptr;
  bool done = false;
  WaitKind waiting = WaitKind::None;
  unsigned waitSerial = 0;  // bumps on every wait so stale queue entries are skipped
  std::vector<std::weak_ptr<RoutineState>> waiters;  // routines waiting for this one to end

  ~RoutineState();
};

// Names a started routine; reads as not running once it has ended or was stopped.
// co_await on it waits until that routine ends.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  bool IsRunning() const;
  std::shared_ptr<RoutineState> Lock() const { return state_.lock(); }

  bool await_ready() const { return !IsRunning(); }
  void await_suspend(Routine::Handle waiting) const;
  void await_resume() const {}

 private:
  std::weak_ptr<RoutineState> state_;
};

struct NextFrame {
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const {}
};

struct WaitForEndOfFrame {
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const {}
};

// Every awaiter with members has a constructor: GCC 12 destroys an aggregate awaiter
// temporary twice in a co_await expression, which frees captured state early.

// Reusable: the same object may be awaited by many routines at once.
struct WaitForSeconds {
  constexpr WaitForSeconds(float s) : seconds(s) {}
  float seconds = 0.f;
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const {}
};

struct WaitForSecondsRealtime {
  constexpr WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds = 0.f;
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const {}
};

// Checked once a frame after Update; resumes the frame the predicate first holds.
struct WaitUntil {
  WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const {}
};

struct WaitWhile {
  WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const { return !predicate(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const {}
};

}  // namespace engine
