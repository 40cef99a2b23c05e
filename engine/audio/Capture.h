#pragma once
// Sound input devices: the microphones of the machine (OpenAL capture) or a fake one that
// feeds a known tone, for tests and headless runs.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One open input, mono 16-bit at the rate it was opened with.
class CaptureStream {
 public:
  virtual ~CaptureStream() = default;
  // Appends what was captured since the last read; `elapsedSeconds` of real time passed
  // since then (a real device knows this itself).
  virtual void Read(float elapsedSeconds, std::vector<int16_t>& out) = 0;
};

class CaptureBackend {
 public:
  virtual ~CaptureBackend() = default;
  virtual std::vector<std::string> Devices() const = 0;
  // Empty `device` opens the default one. Nothing, after logging why, when it cannot be opened.
  virtual std::unique_ptr<CaptureStream> Open(std::string_view device, int frequency) = 0;
};

// One device, "Fake Microphone", that hears a steady tone.
class FakeCapture final : public CaptureBackend {
 public:
  static constexpr std::string_view kDeviceName = "Fake Microphone";
  static constexpr float kToneHz = 440.f;
  static constexpr float kToneAmplitude = 0.5f;

  // Sample `index` of the tone recorded at `frequency` Hz.
  static int16_t SampleAt(int64_t index, int frequency);

  std::vector<std::string> Devices() const override { return {std::string(kDeviceName)}; }
  std::unique_ptr<CaptureStream> Open(std::string_view device, int frequency) override;
};

}  // namespace engine
