#pragma once
// Plays clips from its object. Its fields may change at any time; the voice follows them
// from the next frame on. Disabling the source stops it.
#include <optional>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Spatial.h"
#include "engine/audio/Voice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource final : public Component {
 public:
  std::optional<AudioClip> clip;
  float volume = 1.f;
  float pitch = 1.f;
  bool loop = false;
  bool playOnAwake = true;  // plays `clip` each time the source is enabled
  bool mute = false;
  float spatialBlend = 0.f;  // 0 flat, 1 wholly from the object
  float minDistance = 1.f;
  float maxDistance = 500.f;
  AudioRolloff rolloff = AudioRolloff::Logarithmic;

  // From the start of `clip`, replacing what the source played.
  void Play();
  // Also ends the one-shots.
  void Stop();
  void Pause();
  void UnPause();
  // Beside whatever plays, at `volumeScale` times the volume; Stop ends it.
  void PlayOneShot(const AudioClip& shot, float volumeScale = 1.f);
  // The clip or a one-shot is sounding (not paused).
  bool IsPlaying() const;
  // Seconds into `clip`; 0 when it is not playing.
  float Time() const;
  void SetTime(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  VoiceSettings Settings(float volumeScale, bool looping) const;

  std::optional<VoiceId> voice_;
  std::vector<std::pair<VoiceId, float>> oneShots_;  // with their volume scales
};

}  // namespace engine
