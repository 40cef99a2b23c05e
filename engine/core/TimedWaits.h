#pragma once
// The routines waiting until a time (game or real seconds), by the time they wake. Waits are
// kept in buckets of a 64th of a second, so adding one and taking those due cost the same
// however many others wait; within a frame the due ones still wake in time order, then in the
// order they began.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace engine {

struct RoutineState;

struct TimedWait {
  double wake = 0.0;
  uint64_t order = 0;
  int minFrame = 0;  // a wait never ends in the frame it began
  std::weak_ptr<RoutineState> state;
  unsigned serial = 0;
};

class TimedWaits {
 public:
  void Add(TimedWait wait);
  // Moves every wait due by `now` whose first frame has come into `due`, in waking order.
  void TakeDue(double now, int frame, std::vector<TimedWait>& due);
  bool Empty() const { return buckets_.empty(); }

 private:
  static int64_t BucketOf(double wake);

  std::map<int64_t, std::vector<TimedWait>> buckets_;
  std::vector<std::vector<TimedWait>> spare_;  // emptied buckets, kept for their memory
};

}  // namespace engine
