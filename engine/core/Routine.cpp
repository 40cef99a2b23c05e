/*
 * Suspends coroutines by passing their state to the current Runtime's scheduler, one kind of wait
 * per awaiter. Routine and RoutineState each destroy the coroutine frame they hold, while a
 * RoutineHandle only watches the state weakly.
 */
#include "engine/core/Routine.h"

#include "engine/core/Report.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
Scheduler& CurrentScheduler() { return Runtime::Current().GetScheduler(); }
RoutineState& StateOf(Routine::Handle h) { return *h.promise().state; }
}  // namespace

// Returning normally sends the coroutine to its final suspend point, so the exception never
// reaches whoever resumed it.
void Routine::promise_type::unhandled_exception() { Report().Error("a routine threw an exception; it ends here"); }

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    // The exchange empties the source, so its destructor won't destroy the same frame again.
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

RoutineState::~RoutineState() {
  if (handle) handle.destroy();
}

bool RoutineHandle::IsRunning() const {
  // A state already freed counts as not running.
  auto s = state_.lock();
  return s && !s->done;
}

void RoutineHandle::await_suspend(Routine::Handle waiting) const {
  CurrentScheduler().WaitRoutine(StateOf(waiting), *state_.lock());
}

void NextFrame::await_suspend(Routine::Handle h) const { CurrentScheduler().WaitNextFrame(StateOf(h)); }
void WaitForEndOfFrame::await_suspend(Routine::Handle h) const { CurrentScheduler().WaitEndOfFrame(StateOf(h)); }
void WaitForSeconds::await_suspend(Routine::Handle h) const { CurrentScheduler().WaitSeconds(StateOf(h), seconds); }
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  CurrentScheduler().WaitRealSeconds(StateOf(h), seconds);
}
void WaitUntil::await_suspend(Routine::Handle h) const { CurrentScheduler().WaitCondition(StateOf(h), predicate); }
void WaitWhile::await_suspend(Routine::Handle h) const {
  // Waits on the negated predicate, copied into the lambda so it doesn't refer back to this
  // awaiter.
  CurrentScheduler().WaitCondition(StateOf(h), [p = predicate] { return !p(); });
}

}  // namespace engine
