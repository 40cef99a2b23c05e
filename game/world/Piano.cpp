/*
 * A tap starts the sound at the piano's position, and a routine ends the interaction 0.2 s later.
 */
#include "game/world/Piano.h"

#include "engine/audio/Audio.h"

void Piano::Clicked() { StartRoutine(Play()); }

engine::Routine Piano::Play() {
  engine::Audio::Groups().PlayAt("Piano", GetTransform(), 1.f);
  co_await engine::WaitForSeconds(kHold);
  InteractionEnd();
}
