/*
 * Stands in for a microphone by computing a sine tone on demand. Each stream turns elapsed time
 * into a number of samples and keeps its own running index, so the wave continues smoothly from
 * one read to the next.
 */
#include <cmath>
#include <numbers>

#include "engine/audio/Capture.h"
#include "engine/core/Report.h"

namespace engine {

namespace {

class FakeStream final : public CaptureStream {
 public:
  explicit FakeStream(int frequency) : frequency_(frequency) {}

  void Read(float elapsedSeconds, std::vector<int16_t>& out) override {
    // Whole frames only; the remainder carries over so no sample is lost between frames.
    due_ += static_cast<double>(elapsedSeconds) * frequency_;
    // At 44100 Hz a read of 0.016 s owes 705.6 samples: 705 are written and 0.6 stays in due_.
    const auto frames = static_cast<int64_t>(due_);
    due_ -= static_cast<double>(frames);
    for (int64_t i = 0; i < frames; ++i) out.push_back(FakeCapture::SampleAt(next_++, frequency_));
  }

 private:
  int frequency_ = 44100;
  int64_t next_ = 0;
  double due_ = 0.0;
};

}  // namespace

// Depends on nothing but its arguments, so a recording can be checked sample by sample. At 44000
// Hz a period is 100 samples, and index 25 gives the peak, 16384.
int16_t FakeCapture::SampleAt(int64_t index, int frequency) {
  const double phase = 2.0 * std::numbers::pi * kToneHz * static_cast<double>(index) / frequency;
  return static_cast<int16_t>(std::lround(kToneAmplitude * 32767.0 * std::sin(phase)));
}

std::unique_ptr<CaptureStream> FakeCapture::Open(std::string_view device, int frequency) {
  if (!device.empty() && device != kDeviceName) {
    return Report().Fail(nullptr, "no microphone named '{}'", device);
  }
  return std::make_unique<FakeStream>(frequency);
}

}  // namespace engine
