#pragma once
// What the audio service is asked to play: the settings of one voice and where it sounds from.
#include <string_view>

#include "engine/audio/Spatial.h"

namespace engine {

class Transform;

// What scales a voice beside its own volume: the sound groups' master and playlist volumes
// and their mute reach only the group voices.
enum class AudioBus { Sources, Effects, Music };

struct VoiceSettings {
  float volume = 1.f;
  float pitch = 1.f;
  bool loop = false;
  SpatialSettings spatial{};
};

// The anchor's place when the voice starts, or wherever the anchor goes. Without an anchor
// the voice is flat. A followed anchor that is destroyed ends the voice.
struct VoicePlace {
  Transform* anchor = nullptr;
  bool follow = false;
};

// The sound group and variation a voice was played from, for the event log; empty for a clip
// that an audio source plays.
struct SoundName {
  std::string_view group{};
  std::string_view variation{};
};

}  // namespace engine
