#pragma once
// Recording from a microphone into a clip that fills while it records, mono 16-bit.
//
//   auto clip = Microphone::Start("", false, 3, 44100);   // the default device, 3 s
//   ... Microphone::IsRecording("") turns false once the 3 s are full.
//
// With a real device that cannot be opened there is no microphone: Start logs why and gives
// nothing. Headless runs record from FakeCapture's steady tone.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Capture.h"

namespace engine {

class Microphone {
 public:
  // An empty `device` is the default one. A new start on a device that records ends the old
  // recording. With `loop` the recording wraps round and goes on until End.
  static std::optional<AudioClip> Start(std::string_view device, bool loop, int lengthSec, int frequency);
  static void End(std::string_view device);
  static bool IsRecording(std::string_view device);
  // The frame of the clip that the next sample goes to.
  static int GetPosition(std::string_view device);
  static std::vector<std::string> Devices();
};

// The recordings of one audio service.
class MicrophoneRecorder {
 public:
  explicit MicrophoneRecorder(std::unique_ptr<CaptureBackend> capture) : capture_(std::move(capture)) {}

  std::optional<AudioClip> Start(std::string_view device, bool loop, int lengthSec, int frequency);
  void End(std::string_view device);
  bool IsRecording(std::string_view device) const;
  int Position(std::string_view device) const;
  std::vector<std::string> Devices() const { return capture_->Devices(); }
  // Once a frame: moves what the devices captured into their clips.
  void Pump(float seconds);

 private:
  struct Recording {
    std::string device{};
    std::unique_ptr<CaptureStream> stream{};
    AudioClip clip;
    bool loop = false;
    int position = 0;
  };
  const Recording* Find(std::string_view device) const;
  // False once a recording without loop is full.
  static bool Store(Recording& recording, std::span<const int16_t> samples);

  std::unique_ptr<CaptureBackend> capture_;
  std::vector<Recording> recordings_;
  std::vector<int16_t> scratch_;
};

}  // namespace engine
