#pragma once
// Every sound of the game, each made from fixed seeds so every build writes the same.
#include "tools/soundgen/Synth.h"

namespace soundgen {

// The house and the player's hands.
Samples Footstep();
Samples BagPickup();
Samples DoorCreak();
Samples CupboardOpen();
Samples Heartbeat();       // loops: one beat a second
Samples Typewriter();      // loops
Samples PianoCluster();
Samples MeatCollect();
Samples ToviChime();
Samples Gulp();
Samples MeatThrow();
Samples DogEat();
Samples PumpkinRun();      // loops

// Voices: the player's, and the monsters'.
Samples Breath();
Samples KrasueMoan();
Samples ChatMoan();        // the Krasue heard close, at the end of the story
Samples CharlieGiggle();
Samples ChatGiggle();      // Charlie heard close, at the end of the story
Samples DogGrowl();
Samples WitchCackle();
Samples KrasueScream();
Samples CharlieScream();
Samples DogAttack();
Samples PumpkinSit();      // loops

// Music: loops of a minute or more.
Samples MenuMusic();
Samples MansionMusic();

// The maps' own music (loops of a minute or more) and ambience (loops of 24 to 29 s).
Samples HospitalMusic();
Samples HospitalV2Music();
Samples NewHospitalMusic();
Samples MonsterHospitalMusic();
Samples SchoolMusic();
Samples SchoolV2Music();
Samples PrisonMusic();
Samples MetroMusic();
Samples FactoryMusic();
Samples ForestMusic();
Samples DesertedForestMusic();
Samples OldVillageMusic();
Samples SkullsVillageMusic();
Samples CastleMusic();
Samples MilitaryMusic();
Samples OldCityMusic();
Samples HouseAmbience();
Samples WardAmbience();
Samples HallsAmbience();
Samples CellsAmbience();
Samples TunnelAmbience();
Samples MachinesAmbience();
Samples WoodsAmbience();
Samples FireAmbience();
Samples KeepAmbience();
Samples CampAmbience();
Samples StreetAmbience();

}  // namespace soundgen
