/*
 * Marks its object to outlive scene loads, and looks up the recorded clip without creating a
 * holder, also when no runtime is current.
 */
#include "game/monsters/PersistentCustomKrasueAudio.h"

#include "engine/core/Find.h"
#include "engine/core/Runtime.h"

void PersistentCustomKrasueAudio::Awake() { engine::Runtime::Current().DontDestroyOnLoad(GetGameObject()); }

std::optional<engine::AudioClip> PersistentCustomKrasueAudio::Recorded() {
  if (!engine::Runtime::HasCurrent()) return std::nullopt;
  const auto* holder = engine::FindObjectOfType<PersistentCustomKrasueAudio>();
  return holder ? holder->customKrasueSound : std::nullopt;
}
