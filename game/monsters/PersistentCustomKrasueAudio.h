#pragma once
// Keeps the voice the player recorded for the custom monster for the rest of the run, across
// scene loads; levels read it when the custom monster is chosen.
#include <optional>

#include "engine/audio/AudioClip.h"
#include "game/common/CustomSingleton.h"

class PersistentCustomKrasueAudio : public CustomSingleton<PersistentCustomKrasueAudio> {
 public:
  std::optional<engine::AudioClip> customKrasueSound;

  // In Awake rather than Start, so a clip handed over in the frame the holder is made survives.
  void Awake() override;

  const std::optional<engine::AudioClip>& GetCustomKrasueSound() const { return customKrasueSound; }
  void SetCustomKrasueSound(std::optional<engine::AudioClip> clip) { customKrasueSound = std::move(clip); }

  // The holder's clip; nothing when no holder exists (none is made for asking) or it holds none.
  static std::optional<engine::AudioClip> Recorded();
};
