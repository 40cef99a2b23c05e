/*
 * Connects the audio components to scene and prefab files: it converts an optional clip to and
 * from JSON and registers the fields under which a source is stored.
 */
#include "engine/audio/AudioFields.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace engine {

FieldError FieldCodec<std::optional<AudioClip>>::Read(const FieldInput& in, std::optional<AudioClip>& out,
                                                      LoadContext& /*context*/) {
  // Emptied first, so a null value or one of the wrong type leaves no earlier clip behind; of
  // these two, just the wrong type is returned as an error.
  out.reset();
  if (in.IsNull()) return {};
  auto path = in.String();
  if (!path) return Expected("a sound file path or null", in);
  out = Audio::LoadClip(*path);
  return {};
}

nlohmann::json FieldCodec<std::optional<AudioClip>>::Write(const std::optional<AudioClip>& value) {
  if (!value) return nullptr;
  return value->Name();
}

void RegisterAudioComponents(ComponentRegistry& registry) {
  // Finding the first of the two names stands for both, since they are registered together.
  if (registry.Find("AudioSource")) return;
  registry.Register<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("mute", &AudioSource::mute)
      .Field("spatialBlend", &AudioSource::spatialBlend)
      .Field("minDistance", &AudioSource::minDistance)
      .Field("maxDistance", &AudioSource::maxDistance)
      .Field("rolloff", &AudioSource::rolloff);
  registry.Register<AudioListener>("AudioListener");
}

}  // namespace engine
