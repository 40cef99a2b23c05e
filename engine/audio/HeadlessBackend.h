#pragma once
// No device: voices advance on the frame clock and end when their clip has played out, and
// every call is kept, so tests and headless runs can say what played, when and how loud.
#include <deque>
#include <map>

#include "engine/audio/AudioBackend.h"

namespace engine {

enum class AudioCallKind { Play, Stop, Pause, Resume, Seek, End };

struct AudioCall {
  AudioCallKind kind = AudioCallKind::Play;
  VoiceId voice = 0;
  std::string clip{};
  double at = 0.0;   // backend clock, seconds
  float gain = 0.f;  // the voice's gain at that moment
};

class HeadlessBackend final : public AudioBackend {
 public:
  // A long headless run keeps only the latest calls.
  static constexpr size_t kKeptCalls = 4096;

  std::string_view Name() const override { return "headless"; }
  bool Start(VoiceId id, const AudioClip& clip, const VoiceMix& mix) override;
  void SetMix(VoiceId id, const VoiceMix& mix) override;
  void SetPaused(VoiceId id, bool paused) override;
  void Seek(VoiceId id, double seconds) override;
  void Stop(VoiceId id) override;
  VoiceState State(VoiceId id) const override;
  double Time(VoiceId id) const override;
  void SetListener(const ListenerPose& pose, float gain) override;
  void Advance(float seconds) override;
  std::vector<VoiceReport> Playing() const override;

  const std::deque<AudioCall>& Calls() const { return calls_; }
  const ListenerPose& Listener() const { return listener_; }
  float ListenerGain() const { return listenerGain_; }

 private:
  struct Voice {
    AudioClip clip;
    VoiceMix mix{};
    VoiceState state = VoiceState::Playing;
    double time = 0.0;
    bool fresh = true;  // started this frame: it begins moving with the next one
  };

  void Record(AudioCallKind kind, VoiceId id, const Voice& voice);

  std::map<VoiceId, Voice> voices_;
  std::deque<AudioCall> calls_;
  ListenerPose listener_{};
  float listenerGain_ = 1.f;
  double now_ = 0.0;
};

}  // namespace engine
