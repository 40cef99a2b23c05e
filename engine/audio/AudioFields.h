#pragma once
// Audio values in scene and prefab files: a clip is its path in the content folder
// ("audio/footstep.ogg") or null. A clip that will not load is logged and left empty, so the
// scene still loads and the source stays silent.
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Spatial.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

template <>
struct EnumNames<AudioRolloff> {
  static constexpr auto names = kAudioRolloffNames;
};

template <>
struct FieldCodec<std::optional<AudioClip>> : PlainCodec {
  static FieldError Read(const FieldInput& in, std::optional<AudioClip>& out, LoadContext& context);
  static nlohmann::json Write(const std::optional<AudioClip>& value);
};

// AudioSource and AudioListener; registering again does nothing.
void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace engine
