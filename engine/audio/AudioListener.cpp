/*
 * Forwards the master volume and the pause to the shared audio service, and adds this listener
 * there when it is enabled and removes it when disabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Audio.h"

namespace engine {

float AudioListener::Volume() { return Audio::Service().MasterVolume(); }
void AudioListener::SetVolume(float volume) { Audio::Service().SetMasterVolume(volume); }
bool AudioListener::IsPaused() { return Audio::Service().Paused(); }
void AudioListener::SetPaused(bool paused) { Audio::Service().SetPaused(paused); }

void AudioListener::OnEnable() { Audio::Service().AddListener(*this); }
void AudioListener::OnDisable() { Audio::Service().RemoveListener(*this); }

}  // namespace engine
