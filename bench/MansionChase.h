#pragma once
// The Krasue chasing the player through the ground floor's south hall, for the benchmarks of a
// chase: the player is kept ahead of it, always in its sight and never caught, so every timed
// frame is a frame of the chase.
#include <vector>

#include "bench/MansionSetup.h"
#include "game/monsters/HuntingMonster.h"
#include "game/monsters/KrasueManager.h"

namespace mansion_bench {

// The live Krasue's controller; null when it is not in this mode.
KrasueManager* FindKrasue();

// Wakes the level's monsters, puts the Krasue at the hall's east end and the player in its
// sight, and runs until it chases. False when it never does.
bool StartChase(LoadedMansion& mansion, KrasueManager& krasue, const std::vector<HuntingMonster*>& monsters);

// Once any of the monsters has closed in, puts the player where the hall keeps it farthest from
// all of them while the Krasue still sees it: a player who always gets away. True when the
// player was moved.
bool KeepAhead(KrasueManager& krasue, const std::vector<HuntingMonster*>& monsters);

// Keeps the blindness potion running (a basic effect: red fog, lamps narrowed) and the
// monster's view open, starting again whichever has run out; a charge is given for each view.
// False when the level has no potions or no monster's view.
bool KeepEffectAndViewRunning();
// Both run now.
bool EffectAndViewRunning();

// The monster objects live in the level, and those of them whose controller woke.
int LiveMonsters();
int HuntingMonsters();

}  // namespace mansion_bench
