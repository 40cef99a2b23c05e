#pragma once
// Drives routines: each wait kind has its own queue, resumed at its place in the frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/TimedWaits.h"

namespace engine {

class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}
  ~Scheduler();

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineState& state);

  // After Update: routines released by a stop, then next-frame, seconds, real seconds, conditions.
  void RunFramePhase();
  void RunEndOfFramePhase();

  void WaitNextFrame(RoutineState& s);
  void WaitSeconds(RoutineState& s, float seconds);
  void WaitRealSeconds(RoutineState& s, float seconds);
  void WaitEndOfFrame(RoutineState& s);
  void WaitCondition(RoutineState& s, std::function<bool()> ready);
  void WaitRoutine(RoutineState& s, RoutineState& other);

  size_t RunningCount() const { return running_; }

 private:
  struct Entry {
    std::weak_ptr<RoutineState> state;
    unsigned serial = 0;
  };
  struct Conditional {
    Entry entry;
    int minFrame = 0;
    std::function<bool()> ready;
  };

  Entry Register(RoutineState& s, WaitKind kind);
  std::shared_ptr<RoutineState> Claim(const Entry& e) const;
  void Resume(RoutineState& s);
  void Finish(RoutineState& s);
  void RunTimed(TimedWaits& waits, double now);
  void RunList(std::vector<Entry>& list);

  const Clock& clock_;
  std::vector<Entry> released_;
  std::vector<Entry> nextFrame_;
  std::vector<Entry> endOfFrame_;
  TimedWaits seconds_;
  TimedWaits realSeconds_;
  std::vector<TimedWait> due_;  // kept for its memory
  std::vector<Conditional> conditions_;
  uint64_t order_ = 0;
  size_t running_ = 0;
};

}  // namespace engine
