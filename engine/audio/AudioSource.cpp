/*
 * Drives one replaceable voice for the source's clip and a list of one-shot voices beside it, all
 * through the audio service. Play and PlayOneShot start voices that follow the object's transform.
 * LateUpdate then drops the ended ones and sends the current fields to the rest, which is how a
 * changed field reaches a sound already playing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"

namespace engine {

// Muting sets the volume to 0 and leaves the voice running, so the sound moves on unheard.
// Otherwise volume 0.8 with a scale of 0.5 gives 0.4.
VoiceSettings AudioSource::Settings(float volumeScale, bool looping) const {
  return {
      .volume = mute ? 0.f : volume * volumeScale,
      .pitch = pitch,
      .loop = looping,
      .spatial = {
          .spatialBlend = spatialBlend, .minDistance = minDistance, .maxDistance = maxDistance, .rolloff = rolloff}};
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) return Report(*this).Warning("the audio source is disabled and cannot play");
  AudioService& audio = Audio::Service();
  if (voice_) audio.Stop(*voice_);
  voice_.reset();
  // Without a clip the source has just been silenced: the old voice is stopped either way.
  if (clip)
    voice_ = audio.Play(*clip, Settings(1.f, loop), AudioBus::Sources, {.anchor = &GetTransform(), .follow = true});
}

void AudioSource::Stop() {
  AudioService& audio = Audio::Service();
  if (voice_) audio.Stop(*voice_);
  voice_.reset();
  for (const auto& [id, scale] : oneShots_) audio.Stop(id);
  oneShots_.clear();
}

// Holds the clip's voice alone; one-shots play on.
void AudioSource::Pause() {
  if (voice_) Audio::Service().SetPaused(*voice_, true);
}

void AudioSource::UnPause() {
  if (voice_) Audio::Service().SetPaused(*voice_, false);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
  if (!IsActiveAndEnabled()) return Report(*this).Warning("the audio source is disabled and cannot play");
  const VoicePlace place{.anchor = &GetTransform(), .follow = true};
  if (auto id = Audio::Service().Play(shot, Settings(volumeScale, false), AudioBus::Sources, place))
    oneShots_.emplace_back(*id, volumeScale);
}

bool AudioSource::IsPlaying() const {
  const AudioService& audio = Audio::Service();
  if (voice_ && audio.State(*voice_) == VoiceState::Playing) return true;
  for (const auto& [id, scale] : oneShots_)
    if (audio.State(id) == VoiceState::Playing) return true;
  return false;
}

float AudioSource::Time() const { return voice_ ? static_cast<float>(Audio::Service().Time(*voice_)) : 0.f; }

// Does nothing without a voice, so a position set before Play is not remembered.
void AudioSource::SetTime(float seconds) {
  if (voice_) Audio::Service().Seek(*voice_, seconds);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::LateUpdate() {
  AudioService& audio = Audio::Service();
  // Ended voices are forgotten before Configure, so settings go just to voices that are still
  // live. A changed `clip` is not among those settings and waits for the next Play.
  if (voice_ && audio.State(*voice_) == VoiceState::Stopped) voice_.reset();
  if (voice_) audio.Configure(*voice_, Settings(1.f, loop));
  std::erase_if(oneShots_, [&](const auto& shot) { return audio.State(shot.first) == VoiceState::Stopped; });
  for (const auto& [id, scale] : oneShots_) audio.Configure(id, Settings(scale, false));
}

}  // namespace engine
