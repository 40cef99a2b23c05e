#pragma once
// What a run cost, for --stats: frames per second of real time since the first scene was
// loaded, and the process's peak resident memory, loading included. The window benchmark
// (bench/window_bench.sh) reads the line that Log writes.
#include <chrono>

#include "engine/core/Runtime.h"

class RunStats {
 public:
  // Counts from now.
  explicit RunStats(engine::Runtime& runtime);

  void Log(engine::Runtime& runtime) const;

 private:
  int firstFrame_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};
