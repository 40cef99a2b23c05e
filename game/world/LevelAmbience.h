#pragma once
// The sound of the place under the music: one looping variation of the "Ambience" group,
// chosen by the map, from the level's start until it is left.
#include <optional>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

class LevelAmbience : public engine::Component {
 public:
  static constexpr const char* kGroup = "Ambience";

  std::string variation;  // set by the map: "ward", "woods", ...

  void Start() override;
  void OnDestroy() override;

 private:
  std::optional<engine::VoiceId> voice_;
};
