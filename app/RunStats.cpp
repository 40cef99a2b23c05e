#include "app/RunStats.h"

#include <spdlog/spdlog.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <string>

namespace {

// The process's peak resident memory in bytes (VmHWM); nothing where the system does not say.
std::optional<uint64_t> PeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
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

}  // namespace

RunStats::RunStats(engine::Runtime& runtime) : firstFrame_(runtime.GetClock().frameCount) {}

void RunStats::Log(engine::Runtime& runtime) const {
  const int frames = runtime.GetClock().frameCount - firstFrame_;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  const double fps = seconds > 0.0 ? frames / seconds : 0.0;
  const auto peak = PeakResidentBytes();
  const std::string memory = peak ? std::to_string(*peak / (1024 * 1024)) + " MB" : std::string("unknown");
  spdlog::info("run stats: {} frames in {:.2f} s, {:.1f} fps, peak resident memory {}", frames, seconds, fps, memory);
}
