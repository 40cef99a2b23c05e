#pragma once
// What an awake monster's voice does each frame, shared by the scene voices and the player's
// recorded one: nothing unless the monster is on the player's floor; there, a line every
// `interval` seconds at the monster, and while it is close the player breathing (at most every
// 2 s) and the chase warning blinking twice as fast. Times are seconds since start-up.
#include <string_view>

#include "engine/core/Transform.h"

struct MonsterVoiceTimes {
  double& lastMonsterSoundStart;
  double& lastBreathSoundStart;
};

void SpeakOnPlayersFloor(std::string_view group, float interval, engine::Transform& enemyT, engine::Transform& playerT,
                         MonsterVoiceTimes times);
