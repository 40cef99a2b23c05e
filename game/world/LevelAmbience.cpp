#include "game/world/LevelAmbience.h"

#include "engine/audio/Audio.h"
#include "engine/core/Report.h"

void LevelAmbience::Start() {
  if (variation.empty()) {
    engine::Report(*this).Warning("the map sets no ambience; the level plays none");
    return;
  }
  voice_ = engine::Audio::Groups().Play(kGroup, 1.f, variation);
  if (!voice_)
    engine::Report(*this).Warning("the ambience \"{}\" of the group \"{}\" does not play", variation, kGroup);
}

// The group outlives the scene: a level left must not go on sounding under the next one.
void LevelAmbience::OnDestroy() {
  if (voice_) engine::Audio::Service().Stop(*voice_);
}
