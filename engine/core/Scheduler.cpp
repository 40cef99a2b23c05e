/*
 * Runs routines owned by components: Start runs one up to its first wait, each wait files an entry
 * in the list for its kind, and the frame phases take entries out and resume what is due. The
 * owner's list keeps a routine's state alive, while wait entries hold only weak pointers. Stopping
 * a routine therefore leaves its entries behind, and they are dropped when they come up.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

Scheduler::~Scheduler() = default;

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  auto state = std::make_shared<RoutineState>();
  state->handle = routine.Release();
  if (!state->handle) return {};
  state->owner = &owner;
  // Set before the first resume, because awaiters reach the scheduler state through the promise.
  state->handle.promise().state = state.get();
  owner.routines_.push_back(state);
  ++running_;
  RoutineHandle handle(state);
  Resume(*state);
  return handle;
}

void Scheduler::Stop(RoutineState& s) {
  if (s.done) return;
  s.done = true;
  --running_;
  // Whoever waited for it goes on in this frame's routine phase.
  for (auto& w : s.waiters) released_.push_back({w, 0});
  s.waiters.clear();
  if (Component* owner = s.owner) {
    auto& list = owner->routines_;
    // May release the last reference to s, so nothing touches it after this.
    list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &s; }), list.end());
  }
}

void Scheduler::Resume(RoutineState& s) {
  // The owner's list holds the state; hold it too while it runs, in case it stops itself.
  auto keep = s.shared_from_this();
  s.waiting = WaitKind::None;
  s.handle.resume();
  // A routine that stopped itself while running is already done and must not be finished again.
  if (!s.done && s.handle.done()) Finish(s);
}

void Scheduler::Finish(RoutineState& s) {
  // Taken out before Stop, which would otherwise queue them in released_; this way they go on at
  // once when the routine ends by itself.
  auto waiters = std::move(s.waiters);
  Stop(s);
  for (auto& w : waiters)
    if (auto waiter = w.lock(); waiter && !waiter->done && waiter->waiting == WaitKind::Routine) Resume(*waiter);
}

Scheduler::Entry Scheduler::Register(RoutineState& s, WaitKind kind) {
  s.waiting = kind;
  // Makes entries of earlier waits stale: after a second wait the serial is 2, and Claim refuses
  // an entry still carrying 1.
  ++s.waitSerial;
  return {s.weak_from_this(), s.waitSerial};
}

std::shared_ptr<RoutineState> Scheduler::Claim(const Entry& e) const {
  auto s = e.state.lock();
  if (!s || s->done || s->waitSerial != e.serial || s->waiting == WaitKind::None) return nullptr;
  return s;
}

void Scheduler::WaitNextFrame(RoutineState& s) { nextFrame_.push_back(Register(s, WaitKind::NextFrame)); }

void Scheduler::WaitEndOfFrame(RoutineState& s) { endOfFrame_.push_back(Register(s, WaitKind::EndOfFrame)); }

void Scheduler::WaitSeconds(RoutineState& s, float seconds) {
  Entry e = Register(s, WaitKind::Seconds);
  // The frame count plus one is the earliest frame: a wait of 0 seconds begun in frame 10 is filed
  // for frame 11.
  seconds_.Add({clock_.time + seconds, order_++, clock_.frameCount + 1, std::move(e.state), e.serial});
}

void Scheduler::WaitRealSeconds(RoutineState& s, float seconds) {
  Entry e = Register(s, WaitKind::RealSeconds);
  realSeconds_.Add({clock_.unscaledTime + seconds, order_++, clock_.frameCount + 1, std::move(e.state), e.serial});
}

void Scheduler::WaitCondition(RoutineState& s, std::function<bool()> ready) {
  conditions_.push_back({Register(s, WaitKind::Condition), clock_.frameCount + 1, std::move(ready)});
}

// The waiter is woken only when the other routine finishes or is stopped, so the other must not be
// done yet.
void Scheduler::WaitRoutine(RoutineState& s, RoutineState& other) {
  Entry e = Register(s, WaitKind::Routine);
  other.waiters.push_back(e.state);
}

void Scheduler::RunList(std::vector<Entry>& list) {
  std::vector<Entry> due;
  // Swapping first sends waits begun during these resumes into the emptied list, for its next run.
  due.swap(list);
  for (const Entry& e : due)
    if (auto s = Claim(e)) Resume(*s);
}

void Scheduler::RunTimed(TimedWaits& waits, double now) {
  // Those due are taken first: a wait begun while they resume never ends in its own frame.
  due_.clear();
  waits.TakeDue(now, clock_.frameCount, due_);
  for (TimedWait& wait : due_)
    if (auto s = Claim({std::move(wait.state), wait.serial})) Resume(*s);
}

void Scheduler::RunFramePhase() {
  // A stopped routine's waiters: their entry has serial 0, so claim them by state alone.
  std::vector<Entry> released;
  released.swap(released_);
  for (const Entry& e : released)
    if (auto s = e.state.lock(); s && !s->done && s->waiting == WaitKind::Routine) Resume(*s);

  RunList(nextFrame_);
  RunTimed(seconds_, clock_.time);
  RunTimed(realSeconds_, clock_.unscaledTime);

  std::vector<Conditional> pending;
  // Resumed routines may add conditions, which would upset a loop over conditions_ itself.
  pending.swap(conditions_);
  std::vector<Conditional> still;
  for (auto& c : pending) {
    auto s = Claim(c.entry);
    if (!s) continue;
    // The frame is checked first, so a condition is not even called in the frame its wait began.
    if (c.minFrame <= clock_.frameCount && c.ready()) {
      Resume(*s);
    } else {
      still.push_back(std::move(c));
    }
  }
  // Waits begun while resuming go after the older ones.
  for (auto& c : conditions_) still.push_back(std::move(c));
  conditions_.swap(still);
}

void Scheduler::RunEndOfFramePhase() { RunList(endOfFrame_); }

}  // namespace engine
