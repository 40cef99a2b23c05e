#pragma once
// What plays the voices: the sound card (OpenAL Soft) or the headless record. The service
// decides every gain and position; a backend only plays what it is told and says what is playing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace engine {

// Never reused within a run, so a stale id simply names nothing.
using VoiceId = uint64_t;

// One voice as it should sound this frame.
struct VoiceMix {
  float gain = 1.f;   // volume, distance and mute together; the listener volume comes on top
  float pitch = 1.f;  // 2 plays twice as fast and an octave higher
  bool loop = false;
  Vector3 position{};  // world metres; at the listener for a flat sound
};

enum class VoiceState { Stopped, Playing, Paused };

struct ListenerPose {
  Vector3 position{};
  Quaternion rotation{};
};

struct VoiceReport {
  VoiceId id = 0;
  std::string clip{};
  VoiceState state = VoiceState::Stopped;
  double time = 0.0;  // seconds into the clip
  VoiceMix mix{};
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual std::string_view Name() const = 0;
  // False when the voice cannot start (the device has no free source).
  virtual bool Start(VoiceId id, const AudioClip& clip, const VoiceMix& mix) = 0;
  virtual void SetMix(VoiceId id, const VoiceMix& mix) = 0;
  virtual void SetPaused(VoiceId id, bool paused) = 0;
  virtual void Seek(VoiceId id, double seconds) = 0;
  // Ends the voice and forgets it.
  virtual void Stop(VoiceId id) = 0;
  // Stopped once a clip that does not loop has played out, and for unknown ids.
  virtual VoiceState State(VoiceId id) const = 0;
  virtual double Time(VoiceId id) const = 0;
  // `gain` is the listener (master) volume.
  virtual void SetListener(const ListenerPose& pose, float gain) = 0;
  // Once a frame, after the mixes: `seconds` of real time passed.
  virtual void Advance(float seconds) = 0;
  // Voices playing or paused, in the order they started.
  virtual std::vector<VoiceReport> Playing() const = 0;
};

}  // namespace engine
