/*
 * Measures a run from the object's construction until Log. PreUpdate files the time between
 * successive frame starts in a table of counts, from which the percentile is read without keeping
 * each frame's time. The frame rate comes from the runtime's frame counter and the steady clock
 * instead.
 */
#include "app/RunStats.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <string>

std::optional<uint64_t> PeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  // Reads the first word of each line and drops the rest. Where the file cannot be opened the loop
  // never runs, and the answer is nothing.
  while (status >> key) {
    if (key == "VmHWM:") {
      uint64_t kilobytes = 0;
      if (status >> kilobytes) return kilobytes * 1024;
      return std::nullopt;
    }
    status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  return std::nullopt;
}

RunStats::RunStats(engine::Runtime& runtime) : firstFrame_(runtime.GetClock().frameCount) {}

void RunStats::PreUpdate() {
  const Clock::time_point now = Clock::now();
  // The first call has no earlier frame to measure from, so n calls give n - 1 times.
  if (lastFrame_) {
    const double tenths = std::chrono::duration<double, std::milli>(now - *lastFrame_).count() * 10.0;
    // Truncates to the bucket: 16.67 ms is 166.7 tenths and goes to 166; from 199.9 ms up all go
    // to 1999.
    ++frameTimes_[std::min(static_cast<size_t>(tenths), kBuckets - 1)];
    ++timedFrames_;
  }
  lastFrame_ = now;
}

double RunStats::FrameMillisecondsWithin(double share) const {
  if (timedFrames_ == 0) return 0.0;
  // Rounded up, so that at least the share is covered: 99% of 150 frames is 148.5, so 149 must be
  // counted.
  const auto wanted = static_cast<uint64_t>(std::ceil(share * static_cast<double>(timedFrames_)));
  uint64_t counted = 0;
  for (size_t i = 0; i < kBuckets; ++i) {
    counted += frameTimes_[i];
    // Gives the bucket's upper edge: bucket 166 answers 16.7 ms.
    if (counted >= wanted) return static_cast<double>(i + 1) / 10.0;
  }
  return static_cast<double>(kBuckets) / 10.0;
}

void RunStats::Log(engine::Runtime& runtime) const {
  const int frames = runtime.GetClock().frameCount - firstFrame_;
  const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
  const double fps = seconds > 0.0 ? frames / seconds : 0.0;
  const auto peak = PeakResidentBytes();
  const std::string memory = peak ? std::to_string(*peak / (1024 * 1024)) + " MB" : std::string("unknown");
  spdlog::info("run stats: {} frames in {:.2f} s, {:.1f} fps, peak resident memory {}, 99% of frames within {:.1f} ms",
               frames, seconds, fps, memory, FrameMillisecondsWithin(0.99));
}
