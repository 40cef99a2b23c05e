#pragma once
// What a run cost, for --stats: frames per second of real time since the first scene was
// loaded, the frame time that 99% of frames kept within, and the process's peak resident
// memory, loading included. The window benchmark (bench/window_bench.sh) reads the line that
// Log writes.
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/core/Runtime.h"

// The process's peak resident memory in bytes (VmHWM); nothing where the system does not say.
std::optional<uint64_t> PeakResidentBytes();

class RunStats final : public engine::Subsystem {
 public:
  // Counts from now; add it to the runtime so that it sees every frame begin.
  explicit RunStats(engine::Runtime& runtime);

  void PreUpdate() override;
  void Log(engine::Runtime& runtime) const;

  // The frame time in milliseconds that `share` (0 to 1) of the frames kept within.
  double FrameMillisecondsWithin(double share) const;

 private:
  using Clock = std::chrono::steady_clock;
  // Frame times by tenth of a millisecond; the last one holds every longer frame. A fixed table
  // costs nothing a frame however long the run.
  static constexpr size_t kBuckets = 2000;

  int firstFrame_;
  Clock::time_point start_ = Clock::now();
  std::optional<Clock::time_point> lastFrame_;
  std::array<uint32_t, kBuckets> frameTimes_{};
  uint64_t timedFrames_ = 0;
};
