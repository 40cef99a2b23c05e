#pragma once
// How loud a sound is at a distance. The service works every gain out itself and hands the
// backends finished numbers, so the sound card and the headless record always agree.

#include <array>

namespace engine {

enum class AudioRolloff {
  Logarithmic,  // halves with each doubling of the distance past minDistance; stops falling at maxDistance
  Linear,       // falls in a straight line from minDistance to silence at maxDistance
};
// As data files name them, in value order.
inline constexpr std::array kAudioRolloffNames{"Logarithmic", "Linear"};

struct SpatialSettings {
  float spatialBlend = 0.f;  // 0 sounds the same everywhere, 1 comes wholly from its place
  float minDistance = 1.f;   // metres within which it plays at full volume
  float maxDistance = 500.f;
  AudioRolloff rolloff = AudioRolloff::Logarithmic;
};

// 0 to 1, for a sound `distance` metres away that is wholly 3D.
float DistanceGain(float distance, const SpatialSettings& spatial);

// The blend of the flat and the 3D gain that the spatial blend asks for.
float SpatialGain(float distance, const SpatialSettings& spatial);

}  // namespace engine
