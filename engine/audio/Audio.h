#pragma once
// The audio service: voices, the listener, the master volume and pause, the clips of the
// content folder, the microphones and the sound groups. The app installs one per Runtime;
// the static facades (Audio, AudioListener, Microphone) reach the current runtime's, which is
// silent and headless (no sound groups) until one is installed, so every call is always valid.
//
// Voices are mixed here once a frame, after LateUpdate: positions follow their transforms,
// distance gains and volumes are worked out, then the backend plays. A voice that does not
// loop ends when its clip has played out (on the frame clock when headless).
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroupManager.h"
#include "engine/audio/HeadlessBackend.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/Spatial.h"
#include "engine/audio/Voice.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {

class AudioListener;
class Transform;

enum class AudioMode {
  Device,    // the sound card; silent (headless) when no device opens
  Headless,  // never a device: --headless, tests and CI
};

struct AudioOptions {
  std::filesystem::path contentFolder{};                   // clip paths are relative to it
  std::vector<std::filesystem::path> generatedFolders{};   // then to these, which the build writes
  std::string device{};                                    // the playback device by name; empty for the default
  std::filesystem::path groupsFile = "audio/groups.json";  // in the content folder; empty for none
};

class AudioService final : public Subsystem {
 public:
  AudioService(std::unique_ptr<AudioBackend> backend, std::unique_ptr<CaptureBackend> capture, AudioOptions options);
  ~AudioService() override;
  static std::unique_ptr<AudioService> MakeHeadless(Runtime& runtime);

  AudioBackend& Backend() { return *backend_; }
  // The record, when the service runs headless.
  HeadlessBackend* Headless() { return dynamic_cast<HeadlessBackend*>(backend_.get()); }
  AudioGroupManager& Groups() { return groups_; }
  MicrophoneRecorder& Recorder() { return recorder_; }

  // A clip by its path in the content folder (or, when not there, in a generated one), read
  // once; a failure is logged once and kept.
  std::optional<AudioClip> LoadClip(std::string_view path);

  // Every voice that starts is written to the event log as a `sound` line.
  std::optional<VoiceId> Play(const AudioClip& clip, const VoiceSettings& settings, AudioBus bus,
                              VoicePlace place = {}, SoundName name = {});
  void Configure(VoiceId id, const VoiceSettings& settings);
  void Stop(VoiceId id);
  void SetPaused(VoiceId id, bool paused);
  void Seek(VoiceId id, double seconds);
  // Stopped for ended and unknown voices.
  VoiceState State(VoiceId id) const;
  double Time(VoiceId id) const;

  void SetBusGain(AudioBus bus, float gain);
  void SetBusMuted(AudioBus bus, bool muted);

  // The most recently enabled listener hears; without one the listener stands at the origin.
  void AddListener(AudioListener& listener);
  void RemoveListener(AudioListener& listener);
  float MasterVolume() const { return masterVolume_; }
  void SetMasterVolume(float volume);
  bool Paused() const { return paused_; }
  void SetPaused(bool paused);

  void Render() override;

 private:
  struct Voice {
    AudioClip clip;
    VoiceSettings settings{};
    AudioBus bus = AudioBus::Sources;
    Ref<Transform> anchor{};
    bool follow = false;
    bool placed = false;
    Vector3 position{};
    bool paused = false;
  };
  struct Bus {
    float gain = 1.f;
    bool muted = false;
  };

  ListenerPose CurrentListener() const;
  VoiceMix MixOf(const Voice& voice, const ListenerPose& listener) const;
  void Reap();

  AudioOptions options_;
  std::unique_ptr<AudioBackend> backend_;
  MicrophoneRecorder recorder_;
  AudioGroupManager groups_{*this};
  std::map<VoiceId, Voice> voices_;
  std::map<std::string, std::optional<AudioClip>, std::less<>> clips_;
  std::vector<Ref<AudioListener>> listeners_;
  std::array<Bus, 3> buses_{};  // by AudioBus
  VoiceId nextVoice_ = 1;
  float masterVolume_ = 1.f;
  bool paused_ = false;
};

// Adds the audio service to `runtime` and loads the sound groups. A device that cannot be opened
// is said once ("no audio device: running silent") and the service runs headless.
AudioService& InstallAudio(Runtime& runtime, AudioMode mode, AudioOptions options = {});

class Audio {
 public:
  static AudioService& Service();
  static AudioBackend& Backend() { return Service().Backend(); }
  static HeadlessBackend* Headless() { return Service().Headless(); }
  static AudioGroupManager& Groups() { return Service().Groups(); }
  static std::optional<AudioClip> LoadClip(std::string_view path) { return Service().LoadClip(path); }
};

}  // namespace engine
